// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FromState.h"

#include "catalog/ItemCatalog.h"
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace wh::cli {

namespace {

// A state file is small; anything near this is not one.
constexpr uint64_t kMaxStateFileSize = 16 * 1024 * 1024;
// show nests three deep; far deeper is no state file, and is refused
// before it costs memory.
constexpr size_t kMaxDepth = 1024;

// Keys show prints that are the file's, not the member's, or that follow
// from other members and change with them.
const char* const kNotMembers[] = {"file",
                                   "member",
                                   "recordLengthDisagreements",
                                   "dualClassEnabled",
                                   "memorizationRowCount",
                                   "memorizationRows"};
const std::string kTextSuffix = "Text";
const std::string kMemorizedPrefix = "memorized.";

bool notAMember(const std::string& key) {
    return std::any_of(std::begin(kNotMembers), std::end(kNotMembers),
                       [&](const char* k) { return key == k; });
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// A member of an object, or null when it has none.
const StateJson* memberOf(const StateJson& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A member that is not there equals nothing, not even another missing one.
bool same(const StateJson* a, const StateJson* b) {
    return a && b && *a == *b;
}

bool has(const StateJson& object, const std::string& key) {
    return object.is_object() && object.contains(key);
}

// The elements of an array; anything else, or nothing, has none.
const StateJson& elementsOf(const StateJson* v) {
    static const StateJson none = StateJson::array();
    return v && v->is_array() ? *v : none;
}

// A value as an assignment's text, so the field's own check sees what the
// command line would: texts as they are, a whole number in decimal. Any
// other number (a fraction) keeps a form the field refuses, as it refuses
// the typed text, never one a conversion to an integer would make 0.
std::optional<std::string> valueText(const StateJson& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    if (!v.is_number_float()) return std::nullopt;
    const double d = v.get<double>();
    char text[400];
    // Past 64 bits a whole number is still a number, too large for any field.
    if (std::trunc(d) == d) {
        std::snprintf(text, sizeof text, "%.0f", d);
        return std::string(text);
    }
    const auto [end, ec] = std::to_chars(text, text + sizeof text, d);
    return std::string(text, ec == std::errc() ? end : text);
}

// The member of an inventory or spell entry as its assignment's text: a
// missing one is 0, as the entries show prints always hold it.
std::optional<std::string> entryNumber(const StateJson& entry, const char* key) {
    if (!has(entry, key)) return "0";
    return valueText(entry.at(key));
}

bool hasQuantity(const std::string& resource) {
    const std::string r = upperAscii(resource);
    if (r.size() < 3) return false;
    const auto row =
        findItem(std::string_view(r).substr(0, r.size() - 2), std::string_view(r).substr(r.size() - 2));
    return row && itemRow(*row).hasQuantity == 1;
}

// A text with each NUL shown, so a complaint about one can be read.
std::string shown(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\0' ? std::string("\\u0000") : std::string(1, c);
    return out;
}

// Builds the document from the parser's events, refusing what the plain
// parse would take silently: a key given twice in one object (the last
// would win) and a NUL inside a text.
class StateReader : public nlohmann::json_sax<StateJson> {
public:
    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override {
        if (v.find('\0') != std::string::npos) return refuse(label(), "a text cannot hold a NUL character.");
        return put(std::move(v));
    }
    bool binary(binary_t&) override { return refuse({}, "not JSON (illegal value)."); }
    bool start_object(std::size_t) override { return open(StateJson::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(StateJson::array()); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        Frame& f = frames_.back();
        f.key = k;
        if (k.find('\0') != std::string::npos) return refuse(label(), "a key cannot hold a NUL character.");
        if (!f.keys.insert(k).second) return refuse(label(), "the key is given twice.");
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const StateJson::exception& ex) override {
        why_ = "not JSON (" + reason(ex.what()) + " at byte " + std::to_string(position ? position - 1 : 0) +
               ").";
        return false;
    }

    StateJson& document() { return root_; }
    const std::string& why() const { return why_; }

private:
    struct Frame {
        StateJson* value;
        std::string path; // how a complaint names it: "inventory[2]"
        std::string key;  // the member being read, in an object
        std::set<std::string> keys;
    };

    // How a complaint names the value being read.
    std::string label() const {
        if (frames_.empty()) return {};
        const Frame& f = frames_.back();
        if (!f.value->is_object()) return f.path + "[" + std::to_string(f.value->size()) + "]";
        return f.path.empty() ? shown(f.key) : f.path + "." + shown(f.key);
    }
    // Where the next value goes.
    StateJson* place(StateJson v) {
        if (frames_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Frame& f = frames_.back();
        if (f.value->is_object()) return &((*f.value)[f.key] = std::move(v));
        f.value->push_back(std::move(v));
        return &f.value->back();
    }
    bool put(StateJson v) {
        place(std::move(v));
        return true;
    }
    bool open(StateJson container) {
        if (frames_.size() >= kMaxDepth) return refuse({}, "not JSON (too deeply nested document).");
        const std::string path = label();
        // The parent's pointer stays good: nothing is added to it until this closes.
        frames_.push_back({place(std::move(container)), path, {}, {}});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }
    bool refuse(const std::string& what, const std::string& why) {
        why_ = what.empty() ? why : what + ": " + why;
        return false;
    }
    // The parser's complaint in the words the file's readers know.
    std::string reason(const std::string& what) const {
        auto says = [&](const char* part) { return what.find(part) != std::string::npos; };
        if (says("missing closing quote")) return "unterminated string";
        if (says("ill-formed UTF-8")) return "invalid UTF8 string";
        if (says("invalid number")) return "illegal number";
        if (says("backslash") || says("surrogate") || says("\\u must be followed"))
            return "invalid escape sequence";
        if (says("control character")) return "unescaped control character in a string";
        if (says("unexpected end of input")) {
            if (frames_.empty()) return "illegal value";
            return frames_.back().value->is_object() ? "unterminated object" : "unterminated array";
        }
        if (says("expected end of input")) return "garbage at the end of the document";
        if (says("parsing object separator")) return "missing name separator";
        if (says("parsing object key"))
            return says("unexpected '}'") ? "object is missing after a comma" : "illegal value";
        if (says("parsing object -") || says("parsing array -")) return "missing value separator";
        return "illegal value";
    }

    StateJson root_;
    std::vector<Frame> frames_;
    std::string why_;
};

// "-": standard input, whatever it is (a pipe has no size to check first),
// read up to one byte past the limit.
ReadResult readInput(uint64_t maxSize, std::vector<uint8_t>& bytes) {
    bytes.clear();
    char buffer[1 << 16];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > maxSize) {
            bytes.clear();
            return {ReadFault::TooLarge, EFBIG};
        }
    }
    if (std::ferror(stdin)) {
        bytes.clear();
        return {ReadFault::ReadFailed, EIO};
    }
    return {};
}

class Applier {
public:
    explicit Applier(const StateTarget& target) : target_(target) {}

    std::optional<std::string> assign(const std::string& arg) {
        stale_ = true;
        return target_.assign(arg);
    }

    // The member as it is after the assignments so far.
    const StateJson& now() {
        if (stale_) now_ = target_.current();
        stale_ = false;
        return now_;
    }

    std::optional<std::string> scalars(const StateJson& wanted, const std::vector<std::string>& order) {
        for (const std::string& key : order) {
            if (!has(wanted, key)) continue;
            const StateJson current = now();
            const StateJson& want = wanted.at(key);
            if (!same(&want, memberOf(current, key))) {
                const auto text = valueText(want);
                if (!text) return key + ": takes a number or a text.";
                if (auto bad = assign(key + "=" + *text)) return bad;
                continue;
            }
            // The code is as it was: an edited text says what is wanted.
            const std::string textKey = key + kTextSuffix;
            const StateJson* wantText = memberOf(wanted, textKey);
            if (!wantText || same(wantText, memberOf(current, textKey))) continue;
            if (!wantText->is_string()) return textKey + ": takes a text.";
            if (auto bad = assign(key + "=" + wantText->get<std::string>())) return bad;
        }
        return std::nullopt;
    }

    std::optional<std::string> array(const StateJson& wanted, const std::string& key) {
        if (!has(wanted, key)) return std::nullopt;
        const StateJson& want = elementsOf(memberOf(wanted, key));
        const StateJson current = elementsOf(memberOf(now(), key));
        for (size_t i = 0; i < want.size(); ++i) {
            if (i < current.size() && want[i] == current[i]) continue;
            const auto text = valueText(want[i]);
            if (!text) return key + "." + std::to_string(i) + ": takes a number.";
            if (auto bad = assign(key + "." + std::to_string(i) + "=" + *text)) return bad;
        }
        return std::nullopt;
    }

    std::optional<std::string> inventory(const StateJson& wanted) {
        if (!has(wanted, "inventory")) return std::nullopt;
        struct Wanted {
            std::string resource, quantity;
        };
        std::map<int, Wanted> want;
        std::map<int, StateJson> current;
        for (const StateJson& slot : elementsOf(memberOf(wanted, "inventory"))) {
            if (!slot.is_object()) return std::string("inventory: each entry takes an object.");
            // The position through the same check as item.P's.
            const auto position = has(slot, "position") ? valueText(slot.at("position")) : std::nullopt;
            if (!position) return std::string("inventory: each entry takes a position.");
            std::string label;
            if (auto bad = target_.parse("item." + *position + "=", label)) return bad;
            if (!has(slot, "resource") || !slot.at("resource").is_string())
                return label + ": the resource takes a text.";
            const auto quantity = entryNumber(slot, "quantity");
            if (!quantity) return label + ": the quantity takes a number.";
            want[std::stoi(label.substr(5))] = {slot.at("resource").get<std::string>(), *quantity};
        }
        for (const StateJson& slot : elementsOf(memberOf(now(), "inventory")))
            current[slot.at("position").get<int>()] = slot;
        for (const auto& [p, slot] : current)
            if (!want.count(p))
                if (auto bad = assign("item." + std::to_string(p) + "=")) return bad;
        for (const auto& [p, slot] : want) {
            const auto it = current.find(p);
            if (it != current.end() &&
                upperAscii(it->second.at("resource").get<std::string>()) == upperAscii(slot.resource) &&
                std::to_string(it->second.at("quantity").get<int64_t>()) == slot.quantity)
                continue;
            std::string arg = "item." + std::to_string(p) + "=" + slot.resource;
            if (slot.quantity != "0" || hasQuantity(slot.resource)) arg += ":" + slot.quantity;
            if (auto bad = assign(arg)) return bad;
        }
        return std::nullopt;
    }

    std::optional<std::string> spells(const StateJson& wanted) {
        if (!has(wanted, "knownSpells")) return std::nullopt;
        // By resource: the memorized count as its assignment's text.
        auto byResource = [](const StateJson* list,
                             std::map<std::string, std::string>& m) -> std::optional<std::string> {
            for (const StateJson& v : elementsOf(list)) {
                if (!v.is_object()) return std::string("knownSpells: each entry takes an object.");
                if (!has(v, "resource") || !v.at("resource").is_string())
                    return std::string("knownSpells: each resource takes a text.");
                const std::string r = upperAscii(v.at("resource").get<std::string>());
                const auto times = entryNumber(v, "timesMemorized");
                if (!times) return kMemorizedPrefix + r + ": takes a number.";
                m[r] = *times;
            }
            return std::nullopt;
        };
        std::map<std::string, std::string> want, current, after;
        if (auto bad = byResource(memberOf(wanted, "knownSpells"), want)) return bad;
        byResource(memberOf(now(), "knownSpells"), current);
        // Removals first, so the additions find free slots.
        for (const auto& [r, n] : current)
            if (!want.count(r))
                if (auto bad = assign("spell-=" + r)) return bad;
        for (const auto& [r, n] : want)
            if (!current.count(r))
                if (auto bad = assign("spell+=" + r)) return bad;
        byResource(memberOf(now(), "knownSpells"), after);
        for (const auto& [r, n] : want) {
            const auto it = after.find(r);
            if (it != after.end() && it->second == n) continue;
            if (auto bad = assign(kMemorizedPrefix + r + "=" + n)) return bad;
        }
        return std::nullopt;
    }

private:
    const StateTarget& target_;
    StateJson now_;
    bool stale_ = true;
};

} // namespace

std::optional<StateJson> readStateFile(const std::string& path, StateFileRefusal& refusal) {
    std::vector<uint8_t> bytes;
    const bool fromInput = path == "-";
    const ReadResult r =
        fromInput ? readInput(kMaxStateFileSize, bytes) : readRegularFile(path, kMaxStateFileSize, bytes);
    refusal.where = fromInput ? std::string("standard input") : path;
    if (!r.ok()) {
        refusal.why = "Unable to open the file (" + describeRead(r) + ").";
        return std::nullopt;
    }
    StateReader reader;
    if (!StateJson::sax_parse(bytes.begin(), bytes.end(), &reader)) {
        refusal.why = reader.why();
        return std::nullopt;
    }
    if (!reader.document().is_object()) {
        refusal.why = "not the object show prints.";
        return std::nullopt;
    }
    return std::move(reader.document());
}

std::optional<std::string> applyState(const StateJson& wanted, const StateTarget& target) {
    Applier applier(target);

    // Scalars in the order that lets each rule see the class it depends on
    // (classId before mageSpecialty and racialEnemy); every other key the
    // state file holds comes after, so a misspelt one is refused by name.
    std::vector<std::string> order = target.scalarNames;
    if (const auto it = std::find(order.begin(), order.end(), "classId"); it != order.end()) {
        order.erase(it);
        order.insert(order.begin(), "classId");
    }
    const StateJson shownNow = applier.now();
    for (const auto& [k, value] : wanted.items()) {
        if (std::find(order.begin(), order.end(), k) != order.end() || notAMember(k) || value.is_array() ||
            k == "name")
            continue;
        if (endsWith(k, kTextSuffix) && has(shownNow, k)) continue;
        order.push_back(k);
    }

    if (auto bad = applier.scalars(wanted, order)) return bad;
    for (const char* key : {"proficiency", "firstClassProficiency"})
        if (auto bad = applier.array(wanted, key)) return bad;
    if (has(wanted, "name") && !wanted.at("name").is_string()) return std::string("name: takes a text.");
    if (has(wanted, "name") && wanted.at("name").get<std::string>() != target.currentName)
        if (auto bad = applier.assign("name=" + wanted.at("name").get<std::string>())) return bad;
    if (auto bad = applier.inventory(wanted)) return bad;
    return applier.spells(wanted);
}

} // namespace wh::cli
