/*
 * Turns an XML text table into groups of entries, answers lookups by keys such as "shop.title",
 * and writes the table back as XML. Loading and editing fill one list of groups, which keeps its
 * order and is searched by name from the front. The used characters come from the loaded file, are
 * collected from the texts where that gave none, and are collected anew by each save.
 */
#include "platform/loca/table/LocaManager.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace vetora::QuorvaneTools {

namespace {

constexpr const char* rootName = "language";
constexpr const char* characterSetName = "characterset";

/// Walks without recursion, so no depth of nesting can exhaust the stack.
std::string InnerText(pugi::xml_node element) {
    // An element's own `value()` is empty, so only the text inside it adds up, at whatever depth:
    // "a", then an element around "b", then "c" give "abc".
    struct Collector : pugi::xml_tree_walker {
        std::string text;

        bool for_each(pugi::xml_node& node) override {
            text += node.value();
            return true;
        }
    } collector;
    element.traverse(collector);
    return collector.text;
}

/// A key is split at its dots, so no key could reach a name that holds one.
void RequireNoDot(std::string_view kind, std::string_view name) {
    if (name.find('.') != std::string_view::npos)
        throw std::runtime_error(fmt::format("the loca {} {} has a dot in its name", kind, name));
}

LocaGroup ReadGroup(pugi::xml_node element) {
    RequireNoDot("group", element.name());
    LocaGroup group(element.name());
    for (const pugi::xml_node entry : element.children())
        if (entry.type() == pugi::node_element) {
            RequireNoDot("id", entry.name());
            group.Add(entry.name(), InnerText(entry));
        }
    return group;
}

} // namespace

// Counts on `Split` giving at least one piece, even for an empty key. Pieces after the second are
// ignored, so "a.b.c" finds what "a.b" finds; a key without a dot finds nothing.
const std::string* LocaManager::operator[](std::string_view key) const {
    const auto parts = Split(key, keySplitter);
    const LocaGroup* group = FindGroup(parts[0]);
    return group && parts.size() > 1 ? group->Find(parts[1]) : nullptr;
}

int LocaManager::NumEntries() const {
    std::size_t count = 0;
    for (const LocaGroup& group : locaGroup)
        count += group.Ids().size();
    return static_cast<int>(count);
}

bool LocaManager::Load(const std::string& filename) {
    return LoadFromText(ReadFile(filename));
}

bool LocaManager::LoadFromText(std::string_view xmlBytes) {
    // The old table goes before the parse, so a malformed file or a foreign root leaves no groups
    // behind, while `currentLocale` changes only once a root with an id is found.
    locaGroup.clear();
    usedCharacters.clear();

    pugi::xml_document document;
    // `parse_ws_pcdata` keeps text that is only whitespace, which the default would drop, so an
    // entry of a single space survives.
    const auto result =
        document.load_buffer(xmlBytes.data(), xmlBytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    // Input without any element is no error here: its root is null and has an empty name, so the
    // next test returns false.
    if (!result && result.status != pugi::status_no_document_element)
        throw std::runtime_error(std::string("the loca file is malformed: ") + result.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != rootName)
        return false;
    if (!root.attribute("id"))
        throw std::runtime_error("the loca file has no id");
    currentLocale = root.attribute("id").value();

    // The whitespace between elements arrives as text nodes. Their name is empty, which no group's
    // is, so they fall through all three tests. The character set is tested first and so never
    // becomes a group.
    for (const pugi::xml_node child : root.children()) {
        const std::string name = child.name();
        if (name == characterSetName)
            usedCharacters = InnerText(child);
        else if (FindGroup(name))
            throw std::runtime_error("the loca group " + name + " occurs twice");
        else if (child.type() == pugi::node_element)
            locaGroup.push_back(ReadGroup(child));
    }
    return true;
}

const std::string& LocaManager::GetUsedCharacterSet() {
    if (usedCharacters.empty())
        usedCharacters = CollectCharacters();
    return usedCharacters;
}

std::vector<std::string> LocaManager::GetKeys() const {
    std::vector<std::string> keys;
    for (const LocaGroup& group : locaGroup)
        for (const std::string& id : group.Ids())
            keys.push_back(group.Name() + keySplitter + id);
    return keys;
}

// An unknown group gives no value, a known one without entries an empty list.
std::optional<std::vector<std::string>> LocaManager::GetKeys(std::string_view group) const {
    const LocaGroup* found = FindGroup(group);
    return found ? std::optional(found->Ids()) : std::nullopt;
}

std::string LocaManager::Save(const std::string& filename) {
    // `SaveToText` also refreshes `usedCharacters`, so it has to run before the return below.
    WriteFile(filename, SaveToText());
    return usedCharacters;
}

std::string LocaManager::SaveToText() {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";

    pugi::xml_node root = document.append_child(rootName);
    root.append_attribute("id") = currentLocale.c_str();
    for (const LocaGroup& group : locaGroup) {
        pugi::xml_node element = root.append_child(group.Name().c_str());
        // Counts on `Find` knowing each id that `Ids` lists; `CollectCharacters` does the same.
        for (const std::string& id : group.Ids())
            element.append_child(id.c_str()).text() = group.Find(id)->c_str();
    }
    usedCharacters = CollectCharacters();
    if (!usedCharacters.empty())
        root.append_child(characterSetName).text() = usedCharacters.c_str();

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

// Sets one entry, or removes a whole group: "shop" and "shop." both drop the group "shop",
// whatever the value. A missing group is created only for an id with a text; otherwise nothing
// changes and the result is false, as for an empty group name.
bool LocaManager::Set(std::string_view key, std::string_view value) {
    const auto parts = Split(key, keySplitter);
    const std::string_view id = parts.size() > 1 ? parts[1] : "";
    if (parts[0].empty())
        return false;

    const auto group = std::ranges::find(locaGroup, parts[0], &LocaGroup::Name);
    if (group == locaGroup.end()) {
        if (id.empty() || value.empty())
            return false;
        locaGroup.emplace_back(std::string(parts[0])).Set(id, value);
    } else if (id.empty()) {
        locaGroup.erase(group);
    } else {
        group->Set(id, value);
    }
    return true;
}

void LocaManager::InitNewLocaTable(std::string locale) {
    currentLocale = std::move(locale);
    locaGroup.clear();
}

std::vector<std::string> LocaManager::GetLocaGroupNames() const {
    std::vector<std::string> names;
    names.reserve(locaGroup.size());
    for (const LocaGroup& group : locaGroup)
        names.push_back(group.Name());
    return names;
}

std::optional<std::vector<std::string>> LocaManager::GetLocaIDs(std::string_view groupName) const {
    return GetKeys(groupName);
}

// Points into `locaGroup`, so adding or removing a group makes the pointer invalid.
const LocaGroup* LocaManager::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(locaGroup, name, &LocaGroup::Name);
    return found == locaGroup.end() ? nullptr : &*found;
}

// The ordered set drops duplicates and sorts by code point: the texts "ba" and "ab c" give " abc".
std::string LocaManager::CollectCharacters() const {
    std::set<char32_t> characters;
    for (const LocaGroup& group : locaGroup)
        for (const std::string& id : group.Ids())
            for (const char32_t character : DecodeUtf8(*group.Find(id)))
                characters.insert(character);
    return EncodeUtf8(std::u32string(characters.begin(), characters.end()));
}

} // namespace vetora::QuorvaneTools
