// Mark-up within texts: fonts, colours, indices, symbols and wrapped blocks.

#include "examples/gallery.h"

// Shows six samples of mark-up down a page, each with a rule above, a caption on the left and the
// marked-up text beside it. The samples share one running y position, so their order in the code
// is their order on the page.
static Object draw(const Host& host) {
    Object page = newChart(host, "ZVMultiChartRuv", "Mark-up", "Any title, label or legend entry can hold it");
    int y = 98;
    // Captures y by reference and moves it down by 51 after each sample, so texts sit at 98, 149
    // and so on to 353, with each rule 24 higher.
    const auto addSample = [&](const char* caption, const char* text) {
        page.call("addLine", 24, y - 24, 616, y - 24, kGrid);
        page.call("addText", 22, y, caption, "normal", 9, kMuted, host.constant("kLeft"));
        page.call("addText", 130, y, text, "normal", 13, kInk, host.constant("kLeft"));
        y += 51;
    };
    // The last font is not closed, so it simply lasts to the end of the text.
    addSample("Fonts",
              "Plain, <*font=bold*>bold<*/font*>, <*font=italic*>italic<*/font*>, "
              "<*font=Times New Roman Italic,size=15*>serif<*/font*> and <*font=Courier New*>fixed width");
    addSample("Colours",
              "<*font,color=2BA6A0*>Rising<*/font*>, <*font,color=E8684A*>falling<*/font*>, "
              "<*font,bgcolor=FBE3A8*>marked<*/font*> and <*font,underline=1*>underlined");
    addSample("Indices", "412 ppm of CO<*font,sub*>2<*/font*> in 5.1 × 10<*font,super*>18<*/font*> kg of air");
    addSample("Symbols",
              "<*img=@Circle,width=13,color=2F6DB5*> Planned<*advance=20*>"
              "<*img=@Diamond,width=15,color=F2B134*> Under way<*advance=20*>"
              "<*img=@Star(5),width=17,color=2BA6A0*> Done");
    addSample("Scripts", "Grüße · Καλημέρα · Привет · Dzień dobry");
    // A narrower block is nested inside an aligned one, so the sentence wraps at 300 beside the
    // large figure. The two closing marks at the end close the inner block, then the outer.
    addSample("Blocks",
              "<*block,valign=absmiddle*><*font=bold,size=22,color=2F6DB5*>98%<*/font*><*advance=12*>"
              "<*block,maxwidth=300*><*size=10*>of trains reached the terminus within five minutes of "
              "the timetable, the best month since records began.<*/*><*/*>");
    return page;
}

static const Example example(__FILE__, draw);
