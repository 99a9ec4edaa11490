#include "settings/linkstext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ashtally {
namespace {

TEST(ParseLinks, SixLinksFromTheLinesCaptionAndTargetSplitAtTheFirstComma) {
    using Links = std::array<Link, kLinkCount>;
    struct Case {
        std::string Text;
        Links Expected;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"\r\n", {}},
        // Lines after the sixth are ignored.
        {"a,1\r\nb,2\r\nc,3\r\nd,4\r\ne,5\r\nf,6\r\ng,7\r\nh,8\r\n",
         {{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}}}},
        // An empty line keeps its place; a line break at the very end adds none.
        {"a,1\r\n\r\nc,3\n", {{{"a", "1"}, {}, {"c", "3"}}}},
        // CR alone and LF alone end lines too; a line without a comma leaves its link empty;
        // spaces stay, and the target keeps every further comma.
        {"Docs , https://x.org/?a=1,2\rno comma\nlast,/tmp/f.html",
         {{{"Docs ", " https://x.org/?a=1,2"}, {}, {"last", "/tmp/f.html"}}}},
        {",only a target\ncaption only,\n,",
         {{{"", "only a target"}, {"caption only", ""}, {"", ""}}}},
        // A typed byte order mark stays part of the first caption.
        {"\xEF\xBB\xBFHelp,/opt/ashtally/Ashtally.html",
         {{{"\xEF\xBB\xBFHelp", "/opt/ashtally/Ashtally.html"}}}},
        {"Ζωή,https://example.org/ζ", {{{"Ζωή", "https://example.org/ζ"}}}},
    };
    for (const Case& c : cases) {
        const Links links = ParseLinks(c.Text);
        for (std::size_t i = 0; i < kLinkCount; ++i) {
            EXPECT_EQ(links[i].Caption, c.Expected[i].Caption) << c.Text << " link " << i + 1;
            EXPECT_EQ(links[i].Target, c.Expected[i].Target) << c.Text << " link " << i + 1;
        }
    }
}

} // namespace
} // namespace ashtally
