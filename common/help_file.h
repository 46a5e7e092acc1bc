#pragma once
#include <string>
#include <vector>

// The help file: HTML in which every topic starts with an anchor <a name="KEY"></a> and runs to the next
// one. The first heading of a topic is its title. Text before the first anchor is not a topic.

struct HelpTopic {
    std::string key;
    std::string title;  // plain text
    std::string html;   // the topic's part of the file, anchor excluded
    std::string text;   // plain text of html, for searching
};

std::vector<HelpTopic> ParseHelpTopics(const std::string& fileText);

// The topic with this key (exact match), or nullptr.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, const std::string& key);

// Topics that hold every blank-separated word of `query`, ignoring letter case: those with all words in
// the title first, each group in file order. An empty query gives every topic.
std::vector<const HelpTopic*> SearchHelpTopics(const std::vector<HelpTopic>& topics,
                                               const std::string& query);

// Plain text of an HTML fragment: tags dropped, the common entities decoded, runs of white space made
// one blank.
std::string HtmlToPlainText(const std::string& html);
