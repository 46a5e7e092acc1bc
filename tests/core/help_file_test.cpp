/*
 * Checks ParseHelpTopics, which cuts HTML help text into topics at each named anchor. Each topic
 * gets its key, a title from its first heading or else the key, plain text with tags dropped and
 * entities decoded, and its own HTML. FindHelpTopic matches keys exactly, and SearchHelpTopics
 * keeps only topics that hold every query word, with title matches first.
 */
#include "common/help_file.h"

#include <gtest/gtest.h>

#include "common/textfile.h"

namespace {

const char* kHelp =
    "<html><body><p>Not a topic.</p>\n"
    "<a name=\"Introduction\"></a><h2>Welcome &amp; start</h2><p>Pick an <b>option</b> from the menus.</p>\n"
    "<a name=\"Modify Route\"></a><h3>Changing a route</h3><p>Undo removes the last road. Climbing "
    "shown.</p>\n"
    "<a name=\"NoHeading\"></a><p>Climbing and wind.</p>\n"
    "</body></html>\n";

TEST(HelpFile, TopicsRunFromAnchorToAnchorWithTheirHeadings) {
    const auto topics = ParseHelpTopics(kHelp);
    // There are three topics, because the paragraph before the first anchor belongs to none.
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].key, "Introduction");
    EXPECT_EQ(topics[0].title, "Welcome & start");
    EXPECT_EQ(topics[0].text, "Welcome & start Pick an option from the menus.");
    EXPECT_EQ(topics[1].key, "Modify Route");  // keys may hold blanks
    EXPECT_EQ(topics[1].title, "Changing a route");
    EXPECT_EQ(topics[2].title, "NoHeading");  // no heading: the key names it
    // A topic's HTML holds neither its own anchor nor the next one.
    EXPECT_EQ(topics[1].html.find("<a name"), std::string::npos);
    EXPECT_NE(FindHelpTopic(topics, "Modify Route"), nullptr);
    EXPECT_EQ(FindHelpTopic(topics, "modify route"), nullptr);
}

TEST(HelpFile, SearchNeedsEveryWordAndPutsTitleMatchesFirst) {
    const auto topics = ParseHelpTopics(kHelp);
    struct {
        const char* query;
        std::vector<std::string> keys;
    } cases[] = {
        {"", {"Introduction", "Modify Route", "NoHeading"}},
        {"CLIMBING", {"Modify Route", "NoHeading"}},
        {"climbing wind", {"NoHeading"}},
        {"nohead", {"NoHeading"}},
        {"route menus", {}},
        {"changing", {"Modify Route"}},
    };
    // Case is ignored and a word may match part of a word, so nohead finds the title NoHeading.
    // "route menus" finds nothing because no single topic holds both words, and an empty query
    // keeps every topic in file order.
    for (const auto& c : cases) {
        std::vector<std::string> keys;
        for (const HelpTopic* t : SearchHelpTopics(topics, c.query)) keys.push_back(t->key);
        EXPECT_EQ(keys, c.keys) << c.query;
    }
    // A title match comes before a text match.
    const auto windTopics = ParseHelpTopics("<a name=\"A\"></a><p>wind</p><a name=\"B\"></a><h2>Wind</h2>");
    const auto ranked = SearchHelpTopics(windTopics, "wind");
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0]->key, "B");
}

TEST(HelpFile, UnclosedAnchorEndsTheTopicsWithoutOverrun) {
    // An anchor with no closing quote ends the parsing, so Two is dropped rather than read past
    // the end of the text.
    const auto topics = ParseHelpTopics("<a name=\"One\"></a><p>x</p><a name=\"Two");
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics[0].key, "One");
}

TEST(HelpFile, ShippedHelpFileHasEveryKeyTheProgramUses) {
    const auto text = ReadWholeFile(std::string(RW_EXAMPLE_DATA) + "/rw3_help.hlp");
    ASSERT_TRUE(text) << "data/example/rw3_help.hlp is missing";
    const auto topics = ParseHelpTopics(*text);
    for (const char* key : {"Introduction", "Contents", "Show", "Create", "Modify Route", "Import", "Export",
                            "Calculations", "ChangeBikeDefaults", "Ride Log"}) {
        const HelpTopic* t = FindHelpTopic(topics, key);
        ASSERT_NE(t, nullptr) << key;
        EXPECT_GT(t->text.size(), 200u) << key << " says too little to help";
    }
}

}  // namespace
