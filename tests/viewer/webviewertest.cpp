#include <gmock/gmock.h>
#include <zovella/constants.h>
#include <zovella/deverevidirera.h>
#include <zovella/owned.h>

#include "tests/support/bytes.h"
#include "tests/support/gunzip.h"

namespace {

using testing::HasSubstr;

class WebViewer : public testing::Test {
protected:
    WebViewer() { viewer->putAttrS(":id", "v"); }

    zovella::Owned<DevEreviDirera> viewer{DevEreviDirera::create()};
};

TEST_F(WebViewer, ConvertsBetweenNumbersAndTexts) {
    viewer->putAttrF("n", 0.1);
    viewer->putAttrS("t", "2.5");
    EXPECT_STREQ(viewer->getAttrS("n", nullptr), "0.10000000000000000555");
    EXPECT_EQ(viewer->getAttrF("t", 0), 2.5);
    viewer->putAttrF("n", NoValue);
    viewer->putAttrS("t", "");
    EXPECT_EQ(viewer->getAttrF("n", 7), 7);
    EXPECT_STREQ(viewer->getAttrS("t", "none"), "none");
}

TEST_F(WebViewer, ReadsAPostedStateAndWritesItBack) {
    viewer->putAttrS("old", "gone");
    viewer->putAttrS(":state", "6*0.5\0364*0.25\0364*9\03623*1\03625*1\0368*\036*x*1\03624**x**abc\037y*2\037z**");
    viewer->putAttrS(":metrics", "w=600&h=400&vl=50&vh=300&vt=");
    EXPECT_THAT(viewer->renderHTML(nullptr, nullptr, nullptr),
                HasSubstr("value='0*50\0363*300\0364*0.25\0366*0.5\03624**x**abc\037y*2' />"));

    // Without an id, named or special attributes, the state has no group of named entries.
    const zovella::Owned<DevEreviDirera> bare(DevEreviDirera::create());
    bare->putAttrF("6", 0.5);
    bare->putAttrF("4", 0.25);
    EXPECT_THAT(bare->partialUpdateChart("", 0), HasSubstr("decodeState(\"4*0.25\0366*0.5\");"));
}

TEST_F(WebViewer, NothingPostedBecomesMarkUpOrScript) {
    viewer->putAttrS(":state", ":model**alert(1)\03624**:map**<b>\037a'&**\"\\'-->\r\n");
    EXPECT_STREQ(viewer->renderHTML("/c", "q='", nullptr),
                 "<input type='hidden' id='v_DuDazizAduvozState' name='v_DuDazizAduvozState' "
                 "value='24**a&#39;&amp;**\"\\&#39;-->\r\n' />"
                 "<input type='hidden' id='v_callBackURL' name='v_callBackURL' value='/c?q=%27&zvLoopBack=1' />"
                 "<img id='v' src='' border='0'>");
    EXPECT_STREQ(viewer->partialUpdateChart("a>\"\n--> --!>", 5),
                 R"(<body><!--ZV_SCRIPT this.decodeState("24**a'&**\x22\x5c'--\x3e\x0d\x0a");)"
                 R"(imgObj.onUpdateCompleted=function() {this._dda.msgBox("a>\"\n--\x3e --!\x3e",5);};)"
                 R"(this.onPartialLoad(false);window.v_pending_chartModel={}; ZV_SCRIPT--></body>)");
}

TEST_F(WebViewer, MarksTheCallBackAddress) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "?"},
        {"?a=1&zvLoopBack=1&b=2", "?a=1&"},
        {std::string(256, 'q'), "?" + std::string(256, 'q') + "&"},
        {std::string(257, 'q'), "?" + std::string(255, 'q') + "&"},
    };
    for (const auto& [query, start] : cases)
        EXPECT_THAT(viewer->renderHTML("/c", query.c_str(), ""), HasSubstr("'/c" + start + "zvLoopBack=1'"));
}

TEST_F(WebViewer, EmbedsAnHtmlMapAndLoadsAnyOther) {
    viewer->putAttrS(":url", "c'\".png");
    viewer->putAttrS(":model", "{m}");
    viewer->putAttrS(":map", " <area>");
    EXPECT_THAT(viewer->renderHTML("", "", "alt=x"),
                HasSubstr("<script type='text/javascript'>window.v_chartModel={m};</script>"
                          "<map id='map_v' name='map_v'> <area></map>"
                          "<img id='v' src='c%27\".png' border='0' alt=x usemap='#map_v'>"));
    EXPECT_THAT(viewer->partialUpdateChart("", 0),
                HasSubstr("imgBuffer.src=\"c'%22.png\";window.v_pending_chartModel={m}; ZV_SCRIPT-->"
                          "<!--ZV_MAP  <area> ZV_MAP--></body>"));

    viewer->putAttrS(":map", "m'\"");
    EXPECT_THAT(viewer->renderHTML("", "", ""), HasSubstr("name='map_v'></map>"));
    EXPECT_THAT(viewer->renderHTML("", "", ""), HasSubstr("window._ddaPendingMap[this.id] = 'm%27%22'; if"));
    EXPECT_THAT(viewer->partialUpdateChart("", 0), HasSubstr("loadMap(this, 'm%27\"');};imgBuffer"));
}

TEST_F(WebViewer, CompressesMapsOrHandsThemBack) {
    const char* map = "<area>";
    const MemBlock compressed = viewer->compressMap(map, 6);
    EXPECT_EQ(zovella::test::gunzip(zovella::test::bytesOf(compressed), 100), map);
    EXPECT_EQ(viewer->compressMap(map, 99).data, map);
    EXPECT_EQ(viewer->compressMap("", 6).len, 0);
}

}  // namespace
