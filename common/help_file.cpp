/*
 * Splits the help file into topics and finds them by key or by words. ParseHelpTopics cuts the
 * file at each anchor and gives every topic its HTML, a plain-text copy made by HtmlToPlainText,
 * and a title taken from its first heading, or its key when there is no heading. FindHelpTopic and
 * SearchHelpTopics return pointers into the vector they are given, so those pointers stay valid
 * only while that vector is not changed or destroyed.
 */
#include "common/help_file.h"

#include <cctype>
#include <sstream>

namespace {

// Matched with exactly this spelling and case, so an anchor written as <A NAME="..."> does not
// start a topic.
const std::string kAnchorStart = "<a name=\"";

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The inner text of the first <h1>..<h6> element, or empty.
std::string firstHeading(const std::string& html) {
    // Letter case is folded only for finding the tags. tolower keeps the length, so each position
    // in `low` is also the position of the same character in `html`.
    const std::string low = lower(html);
    for (size_t pos = low.find("<h"); pos != std::string::npos; pos = low.find("<h", pos + 2)) {
        // The character after "<h" must be a digit from 1 to 6, so "<head", "<hr" and "<html" are
        // skipped. In "<head>…<h2 id=x>Routes</h2>" the "<h2" is taken, and the text between its
        // '>' and "</h" gives "Routes".
        if (pos + 2 >= low.size() || low[pos + 2] < '1' || low[pos + 2] > '6') continue;
        const size_t open = low.find('>', pos);
        const size_t close = low.find("</h", open == std::string::npos ? pos : open);
        if (open == std::string::npos || close == std::string::npos) return {};
        return HtmlToPlainText(html.substr(open + 1, close - open - 1));
    }
    return {};
}

std::vector<std::string> words(const std::string& query) {
    std::istringstream in(lower(query));
    std::vector<std::string> out;
    // Splits on white space. An empty query gives no words, so holdsAll is true for every topic.
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Each word is matched as a substring, not as a whole word: "road" is found in "Roads".
bool holdsAll(const std::string& text, const std::vector<std::string>& ws) {
    const std::string low = lower(text);
    for (const std::string& w : ws)
        if (low.find(w) == std::string::npos) return false;
    return true;
}

}  // namespace

// Works in one pass. A tag becomes one blank and is skipped up to its '>'. Runs of white space
// collapse, no blank is kept at the start, and trailing blanks are trimmed. So "<p>A &amp; B</p>"
// gives "A & B". An entity that is not in the table, such as "&copy;", keeps its '&' as ordinary
// text.
std::string HtmlToPlainText(const std::string& html) {
    static const std::pair<const char*, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
    std::string out;
    bool inTag = false;
    for (size_t i = 0; i < html.size(); ++i) {
        char c = html[i];
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        if (c == '<') {
            inTag = true;
            c = ' ';  // a tag separates words
        } else if (c == '&') {
            for (const auto& [name, value] : kEntities) {
                const std::string n = name;
                if (html.compare(i, n.size(), n) == 0) {
                    c = value;
                    // The loop's own ++i then moves past the entity's ';'.
                    i += n.size() - 1;
                    break;
                }
            }
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<HelpTopic> ParseHelpTopics(const std::string& fileText) {
    std::vector<HelpTopic> topics;
    // Text before the first anchor never becomes a topic.
    size_t pos = fileText.find(kAnchorStart);
    while (pos != std::string::npos) {
        const size_t keyStart = pos + kAnchorStart.size();
        const size_t keyEnd = fileText.find('"', keyStart);
        // A final anchor that is cut short ends the parse; the topics found so far are kept.
        if (keyEnd == std::string::npos) break;
        size_t body = fileText.find('>', keyEnd);
        if (body == std::string::npos) break;
        body += 1;
        // Only a "</a>" that directly follows the anchor tag is dropped; any other text after the
        // tag stays in the topic's html.
        if (fileText.compare(body, 4, "</a>") == 0) body += 4;
        const size_t next = fileText.find(kAnchorStart, body);
        HelpTopic t;
        t.key = fileText.substr(keyStart, keyEnd - keyStart);
        // The last topic runs to the end of the file.
        t.html = fileText.substr(body, next == std::string::npos ? std::string::npos : next - body);
        t.text = HtmlToPlainText(t.html);
        t.title = firstHeading(t.html);
        if (t.title.empty()) t.title = t.key;
        topics.push_back(std::move(t));
        pos = next;
    }
    return topics;
}

// When keys repeat, the first topic in file order is returned.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, const std::string& key) {
    for (const HelpTopic& t : topics)
        if (t.key == key) return &t;
    return nullptr;
}

std::vector<const HelpTopic*> SearchHelpTopics(const std::vector<HelpTopic>& topics,
                                               const std::string& query) {
    const std::vector<std::string> ws = words(query);
    std::vector<const HelpTopic*> inTitle;
    std::vector<const HelpTopic*> inText;
    for (const HelpTopic& t : topics) {
        // Because of else-if, a topic that matches in its title is never added to the text group
        // as well.
        if (holdsAll(t.title, ws))
            inTitle.push_back(&t);
        else if (holdsAll(t.title + " " + t.text, ws))
            inText.push_back(&t);
    }
    inTitle.insert(inTitle.end(), inText.begin(), inText.end());
    return inTitle;
}
