// The operator lookup by first character finds exactly the row that the walk
// over the whole table finds. A copy of the table is searched the plain way (the
// index serves OpsList itself only) and compared on every text of up to three
// characters drawn from the operators' own characters, letters, digits and blanks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "spinxlat.h"

TEST(OpsIndex, FindsWhatTheWholeTableWalkFinds) {
    std::vector<OperatorEntry> copy;
    std::set<char> chars = {'a', 'x', 'd', 'n', 'q', '1', '_', ' ', '.'};
    for (int i = 0; OpsList[i].text; ++i) {
        copy.push_back(OpsList[i]);
        for (const char* p = OpsList[i].text; *p; ++p) chars.insert(*p);
    }
    copy.push_back(OperatorEntry{nullptr, nullptr, 0});
    std::vector<std::string> texts = {""};
    for (int len = 1; len <= 3; ++len) {
        std::vector<std::string> longer;
        for (const std::string& t : texts)
            if (t.size() == static_cast<size_t>(len - 1))
                for (char c : chars) longer.push_back(t + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (int i = 0; OpsList[i].text; ++i) {  // whole rows, and rows run into a name
        texts.push_back(OpsList[i].text);
        texts.push_back(std::string(OpsList[i].text) + "x");
        texts.push_back(std::string(OpsList[i].text) + "_1 + 2");
    }
    ASSERT_GT(texts.size(), 10000u);
    for (const std::string& t : texts)
        ASSERT_EQ(SearchOpsList(t.c_str(), OpsList), SearchOpsList(t.c_str(), copy.data())) << "'" << t << "'";
}
