/*
 * Checks the markup and script that the viewer writes, as a whole page part from renderHTML and as
 * an update from partialUpdateChart. Attributes are the input: names with a leading colon steer
 * the output, and plain names travel in the state that the page posts back. Some tests compare the
 * text itself. Others parse it with readPage and readScriptStrings, so a value that breaks out of
 * its place shows up as a changed outline.
 */
#include <gmock/gmock.h>
#include <zovella/constants.h>
#include <zovella/deverevidirera.h>
#include <zovella/owned.h>
#include <zovella/xychart.h>

#include "tests/support/bytes.h"
#include "tests/support/gunzip.h"
#include "tests/support/json.h"
#include "tests/viewer/pagereader.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using zovella::test::outline;
using zovella::test::readPage;
using zovella::test::readScriptStrings;

// The hidden inputs for the state and the call back address come first, so the state is page[0]
// and whatever follows starts at page[2].
constexpr char kInputs[] = "input(type id name value) input(type id name value)";

class WebViewer : public testing::Test {
protected:
    // This id prefixes the element names and script variables in the expected texts.
    WebViewer() { viewer->putAttrS(":id", "v"); }

    zovella::Owned<DevEreviDirera> viewer{DevEreviDirera::create()};
};

TEST_F(WebViewer, ConvertsBetweenNumbersAndTexts) {
    viewer->putAttrF("n", 0.1);
    viewer->putAttrS("t", "2.5");
    EXPECT_STREQ(viewer->getAttrS("n", nullptr), "0.10000000000000000555");
    EXPECT_EQ(viewer->getAttrF("t", 0), 2.5);
    // NoValue and an empty text both count as not set, so the caller's default comes back.
    viewer->putAttrF("n", NoValue);
    viewer->putAttrS("t", "");
    EXPECT_EQ(viewer->getAttrF("n", 7), 7);
    EXPECT_STREQ(viewer->getAttrS("t", "none"), "none");
}

TEST_F(WebViewer, ReadsAPostedStateAndWritesItBack) {
    viewer->putAttrS("old", "gone");
    // Entries are separated by 0x1E and named ones, in group 24, by 0x1F. One star precedes a
    // number and two precede a text. An octal escape takes at most three digits, so \0364 is the
    // separator followed by a 4.
    viewer->putAttrS(":state", "6*0.5\0364*0.25\0364*9\03623*1\03625*1\0368*\036*x*1\03624**x**abc\037y*2\037z**");
    viewer->putAttrS(":metrics", "w=600&h=400&vl=50&vh=300&vt=");
    // The state comes back sorted by number. The first of two values for 4 wins, and entries with
    // an empty value are dropped, as is the old attribute. The metrics add 0 for vl and 3 for vh,
    // while the empty vt adds nothing.
    EXPECT_THAT(viewer->renderHTML(nullptr, nullptr, nullptr),
                HasSubstr("value='0*50\0363*300\0364*0.25\0366*0.5\03624**x**abc\037y*2' />"));

    // Without an id, named or special attributes, the state has no group of named entries.
    const zovella::Owned<DevEreviDirera> bare(DevEreviDirera::create());
    bare->putAttrF("6", 0.5);
    bare->putAttrF("4", 0.25);
    EXPECT_THAT(bare->partialUpdateChart("", 0), HasSubstr("decodeState(\"4*0.25\0366*0.5\");"));
}

TEST_F(WebViewer, NothingPostedBecomesMarkUpOrScript) {
    // The state comes from the browser, so it must not set the names with a colon: neither a model
    // script nor a map may appear below. The third entry is an ordinary name and is kept, with
    // each character that could end its surroundings.
    viewer->putAttrS(":state", ":model**alert(1)\03624**:map**<b>\037a'&**\"\\'-->\r\n");
    EXPECT_STREQ(viewer->renderHTML("/c", "q='", nullptr),
                 "<input type='hidden' id='v_DuDazizAduvozState' name='v_DuDazizAduvozState' "
                 "value='24**a&#39;&amp;**\"\\&#39;-->\r\n' />"
                 "<input type='hidden' id='v_callBackURL' name='v_callBackURL' value='/c?q=%27&zvLoopBack=1' />"
                 "<img id='v' src='' border='0'>");
    // The same state is now in a double-quoted string inside an HTML comment. Quotes, backslashes,
    // line breaks and the > of an end mark are therefore written as escapes.
    EXPECT_STREQ(viewer->partialUpdateChart("a>\"\n--> --!>", 5),
                 R"(<body><!--ZV_SCRIPT this.decodeState("24**a\x27&**\x22\x5c\x27--\x3e\x0d\x0a");)"
                 R"(imgObj.onUpdateCompleted=function() {this._dda.msgBox("a\x3e\"\n--\x3e --!\x3e",5);};)"
                 R"(this.onPartialLoad(false);window.v_pending_chartModel={}; ZV_SCRIPT--></body>)");
}

TEST_F(WebViewer, MarksTheCallBackAddress) {
    // The marker goes last. One that is already there is cut off with all that follows it, so it
    // does not pile up over repeated call backs. A query of 256 characters is kept whole, while
    // one of 257 is cut to 255.
    const std::pair<std::string, std::string> cases[] = {
        {"", "?"},
        {"?a=1&zvLoopBack=1&b=2", "?a=1&"},
        {std::string(256, 'q'), "?" + std::string(256, 'q') + "&"},
        {std::string(257, 'q'), "?" + std::string(255, 'q') + "&"},
    };
    for (const auto& [query, start] : cases)
        EXPECT_THAT(viewer->renderHTML("/c", query.c_str(), ""), HasSubstr("'/c" + start + "zvLoopBack=1'"));
}

// A map whose first character after blanks is < is taken as markup and written into the page. Any
// other text is an address for the script to load, and the map element stays empty until then.
TEST_F(WebViewer, EmbedsAnHtmlMapAndLoadsAnyOther) {
    viewer->putAttrS(":url", "c'\".png");
    viewer->putAttrS(":model", "{m}");
    viewer->putAttrS(":map", " <area>");
    EXPECT_THAT(viewer->renderHTML("", "", "alt=x"),
                HasSubstr("<script type='text/javascript'>window.v_chartModel={m};</script>"
                          "<map id='map_v' name='map_v'> <area></map>"
                          "<img id='v' src='c%27\".png' border='0' alt=x usemap='#map_v'>"));
    // An update carries an embedded map in a comment of its own, after the one with the script.
    EXPECT_THAT(viewer->partialUpdateChart("", 0),
                HasSubstr("imgBuffer.src=\"c\\x27\\x22.png\";window.v_pending_chartModel={m}; ZV_SCRIPT-->"
                          "<!--ZV_MAP  <area> ZV_MAP--></body>"));

    viewer->putAttrS(":map", "m'\"");
    EXPECT_THAT(viewer->renderHTML("", "", ""), HasSubstr("name='map_v'></map>"));
    EXPECT_THAT(viewer->renderHTML("", "", ""), HasSubstr(R"(window._ddaPendingMap[this.id] = 'm\x27\x22'; if)"));
    EXPECT_THAT(viewer->partialUpdateChart("", 0), HasSubstr(R"(loadMap(this, 'm\x27\x22');};imgBuffer)"));
}

TEST_F(WebViewer, AChartModelStaysInItsScriptAndComment) {
    for (const char* name :
         {"</script><img src=x onerror=alert(1)>-->", "</SCRIPT ><!--<script>", "--!><b>&amp;</b>&#39;"}) {
        SCOPED_TRACE(name);
        const zovella::Owned<XYChart> chart(XYChart::create(300, 200));
        const double values[] = {1, 3, 2};
        chart->addLineLayer(DoubleArray{3, values}, kAutoColor, name);
        chart->layout();
        const std::string model = chart->getJsChartModel();
        // The name must survive in the model itself, otherwise the checks below would pass on a
        // model that had merely lost it.
        EXPECT_EQ(zovella::test::Json::parse(model)["layers"][0]["dataSets"][0]["id"].text(), name);
        viewer->putAttrS(":model", model.c_str());

        const auto page = readPage(viewer->renderHTML("", "", ""));
        ASSERT_EQ(outline(page), std::string(kInputs) + " script(type) img(id src border)");
        // The viewer adds the model unchanged, so it relies on the model to hold no < of its own.
        EXPECT_EQ(page[2].text, "window.v_chartModel=" + model + ";");
        // Inside a script element a browser also acts on "<!--" and "<script", which the reader doesn't model.
        EXPECT_EQ(page[2].text.find('<'), std::string::npos);
        const auto update = readPage(viewer->partialUpdateChart("", 0));
        ASSERT_EQ(outline(update), "body #comment");
        // The group 24 is there but empty, because the viewer has an id and no named attributes.
        EXPECT_EQ(update[1].text,
                  "ZV_SCRIPT this.decodeState(\"24**\");this.onPartialLoad(false);"
                  "window.v_pending_chartModel=" +
                      model + "; ZV_SCRIPT");
    }
}

TEST_F(WebViewer, ScriptsReadAddressesStateAndMessageAsGiven) {
    const std::string texts[] = {
        "maps/m?x=&#39;);alert(1);//", "maps/m\\",        "q\"'</script><!--<script>x-->",
        "a\r\nb\u2028c\u2029d",        "&amp;&quot;&lt;",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // One text takes three roles here and is the message further down. None of the texts
        // starts with <, so :map is read as an address.
        for (const char* name : {":url", ":map", "n"}) viewer->putAttrS(name, text.c_str());

        const auto page = readPage(viewer->renderHTML("", "", ""));
        ASSERT_EQ(outline(page), std::string(kInputs) + " map(id name) img(id src border usemap onload)");
        EXPECT_EQ(page[0].attribute("value"), "24**n**" + text);
        // The onload script is decoded twice, first as an attribute and then as a string. A
        // reference such as the one for an apostrophe in the first text would close the literal if
        // only the script were escaped.
        const auto loader = readScriptStrings(page[3].attribute("onload"));
        EXPECT_EQ(loader.code,
                  "if (!window._ddaPendingMap) window._ddaPendingMap = {}; "
                  "window._ddaPendingMap[this.id] = ''; if (window.DuDazizAduvoz) "
                  "DuDazizAduvoz.loadPendingMap();");
        EXPECT_THAT(loader.texts, ElementsAre(text));

        const auto update = readPage(viewer->partialUpdateChart(text.c_str(), 5));
        ASSERT_EQ(outline(update), "body #comment");
        const auto script = readScriptStrings(update[1].text);
        EXPECT_EQ(script.code, R"(ZV_SCRIPT this.decodeState("");)"
                               R"(imgObj.onUpdateCompleted=function() {this._dda.msgBox("",5);};)"
                               R"(imgObj.loadImageMap=function() {DuDazizAduvoz.loadMap(this, '');};)"
                               R"(imgBuffer.src="";window.v_pending_chartModel={}; ZV_SCRIPT)");
        // The literals are the state, the message, the map's address and the image's address, in
        // the order of the code above.
        EXPECT_THAT(script.texts, ElementsAre("24**n**" + text, text, text, text));
        // Out of its comment the script could stand in a script element as well, where a browser also acts on "<!--"
        // and "<script".
        const auto element = readPage("<script>" + update[1].text + "</script>");
        ASSERT_EQ(outline(element), "script");
        EXPECT_EQ(element[0].text, update[1].text);
        EXPECT_EQ(update[1].text.find('<'), std::string::npos);
    }
}

// An id becomes part of script variable names as well as attributes, so escaping it would not do.
// It may hold ASCII letters, digits and underscores and may not start with a digit.
TEST_F(WebViewer, TakesOnlyAPlainNameForItsId) {
    const struct {
        const char* id;
        bool kept;
    } cases[] = {
        {"chart_1", true},
        {"_", true},
        {"x' onload='alert(1)", false},
        {"a</script>", false},
        {"v;alert(1)//", false},
        {"1a", false},
        {"a-b", false},
        {"\xC3\xA9", false},
    };
    viewer->putAttrS(":model", "{}");
    viewer->putAttrS(":map", "m");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A good id is set first to show that a refused one clears it rather than leaving the old
        // one in force.
        viewer->putAttrS(":id", "v");
        viewer->putAttrS(":id", c.id);
        EXPECT_STREQ(viewer->getAttrS(":id", "none"), c.kept ? c.id : "none");
        // Without an id the names keep their fixed part, as in window._chartModel.
        const std::string id = c.kept ? c.id : "";
        const auto page = readPage(viewer->renderHTML("", "", ""));
        ASSERT_EQ(outline(page), std::string(kInputs) + " script(type) map(id name) img(id src border usemap onload)");
        EXPECT_EQ(page[0].attribute("id"), id + "_DuDazizAduvozState");
        EXPECT_EQ(page[2].text, "window." + id + "_chartModel={};");
        EXPECT_EQ(page[3].attribute("name"), "map_" + id);
        EXPECT_EQ(page[4].attribute("id"), id);
        const auto update = readPage(viewer->partialUpdateChart("", 0));
        ASSERT_EQ(outline(update), "body #comment");
        EXPECT_THAT(update[1].text, HasSubstr(";window." + id + "_pending_chartModel={};"));
    }
    viewer->putAttrF(":id", 5);
    EXPECT_STREQ(viewer->getAttrS(":id", "none"), "none");
}

TEST_F(WebViewer, CompressesMapsOrHandsThemBack) {
    const char* map = "<area>";
    const MemBlock compressed = viewer->compressMap(map, 6);
    EXPECT_EQ(zovella::test::gunzip(zovella::test::bytesOf(compressed), 100), map);
    // With a level that is out of range the block points at the caller's own text, not at a copy,
    // so it is valid no longer than that text.
    EXPECT_EQ(viewer->compressMap(map, 99).data, map);
    EXPECT_EQ(viewer->compressMap("", 6).len, 0);
}

}  // namespace
