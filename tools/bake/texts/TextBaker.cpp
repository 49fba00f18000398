/*
 * Turns the `texts` lines of the content into one XML file per language. Lines are checked and
 * sorted into groups first, and the documents are built from that single collection afterwards. A
 * line's values stand in the same order as the languages, so one index picks both the language and
 * its text. The collection holds pointers to the source nodes, which therefore must stay in place
 * until the last file is written.
 */
#include "bake/texts/TextBaker.h"

#include "bake/BakeTask.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <sstream>

namespace vetora {

namespace {

/// Lines by group and id.
using Entries = std::map<std::string, std::map<std::string, const Node*>>;

bool IsName(std::string_view text) {
    constexpr std::string_view digits = "0123456789";
    return !text.empty() && digits.find(text[0]) == std::string_view::npos &&
           ToUpper(text).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") == std::string::npos;
}

// Names come from between percent signs. A name found uses up its closing sign too, while any
// other piece leaves its sign free to open the next: "50% of %NAME%" splits into "50", " of ",
// "NAME" and "", and yields NAME. The set holds views, so `text` must outlive it.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    std::set<std::string_view> names;
    const auto pieces = Split(text, '%');
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i)
        if (IsName(pieces[i]))
            names.insert(pieces[i++]);
    // Each language breaks its lines where it likes.
    names.erase("BREAK");
    return names;
}

void CheckTranslations(const Node& line, const std::vector<std::string>& languages) {
    line.AllowOnly({});
    // The count has to match before the loop below may index the values by language.
    if (line.values.size() != languages.size() || !line.children.empty())
        line.Fail(fmt::format("{} needs one text for each of {}", line.keyword, fmt::join(languages, ", ")));
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string& text = line.values[i];
        if (text.empty() || DecodeUtf8(text).find(replacementCharacter) != std::u32string::npos)
            line.Fail(fmt::format("the {} text of {} is empty or not UTF-8", languages[i], line.keyword));
        // Sets are compared, so a translation may reorder or repeat placeholders.
        if (PlaceholdersOf(text) != PlaceholdersOf(line.values[0]))
            line.Fail(
                fmt::format("the placeholders of {} differ in {} and {}", line.keyword, languages[0], languages[i]));
    }
}

Entries Gather(BakeTask& task, const std::vector<std::string>& languages) {
    Entries entries;
    for (const Node* texts : task.AllSources("texts")) {
        for (const Node& line : texts->children) {
            const auto parts = Split(line.keyword, '.');
            const std::string group(parts.size() > 1 ? parts[0] : "Default");
            if (parts.size() > 2 || !IsName(group) || !IsName(parts.back()) || group == "characterset")
                line.Fail(line.keyword + " is no id such as TITLE or Group.TITLE");
            CheckTranslations(line, languages);
            // `TITLE` and `Default.TITLE` count as the same entry, since a keyword without a dot
            // goes to Default.
            if (const auto [first, isNew] = entries[group].emplace(parts.back(), &line); !isNew)
                line.Fail(line.keyword + " is already at " + first->second->source.Describe());
        }
    }
    return entries;
}

} // namespace

void BakeLanguages(BakeTask& task) {
    const std::vector<std::string>& values = task.Source().values;
    const std::vector<std::string> languages(values.begin() + 1, values.end());
    const Entries entries = Gather(task, languages);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("language");
        root.append_attribute("id") = languages[i].c_str();
        for (const auto& [group, lines] : entries) {
            pugi::xml_node element = root.append_child(group.c_str());
            for (const auto& [id, line] : lines)
                element.append_child(id.c_str()).text() = line->values[i].c_str();
        }
        std::ostringstream text;
        document.save(text, "  ");
        task.Write(task.Name() + "_" + languages[i], "xml", text.str());
    }
}

} // namespace vetora
