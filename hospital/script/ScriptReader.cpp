/*
 * Turns the text of a playthrough script into a list of commands, or into one error message that
 * names the file, the line number and the quoted line. Each line is cut into words by Split, and a
 * Words cursor over them goes to the table entry for the command's name, which takes its words in
 * order and throws Bad at the first one that does not fit. Read catches Bad, adds the place and
 * drops the commands gathered so far, so a result holds commands or an error, not both. An
 * `include` goes back through ReadFile one level deeper and its commands are spliced in at that
 * point. Nothing is run here: parsing only fills in ScriptCommand and ScriptCheck values, and the
 * lookup tables are built once and then only read.
 */
#include "hospital/script/ScriptReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <system_error>

namespace {

std::string Q(const std::string& w) { return ScriptReader::Quote(w); }

using Kind = ScriptCheck::Kind;

// A reader error: the message; the caller adds the file, line and quoted line.
struct Bad {
    std::string message;
};

// The words of one line, with a cursor.
class Words {
public:
    explicit Words(std::vector<std::string> w) : words_(std::move(w)) {}
    bool Done() const { return next_ >= words_.size(); }
    // False at the end of the line, so optional words can be tested without asking Done first.
    bool Peek(const char* word) const { return !Done() && words_[next_] == word; }
    const std::string* PeekWord() const { return Done() ? nullptr : &words_[next_]; }
    // `what` is a noun phrase for the message: Take("a key") on an exhausted line reports "missing
    // a key".
    std::string Take(const char* what) {
        if (Done()) throw Bad{"missing " + std::string(what)};
        return words_[next_++];
    }
    // Consumes the word only on a match, which is how optional keywords such as `not`, `tol` and
    // `until` are read without disturbing what follows.
    bool TakeIf(const char* word) {
        if (!Peek(word)) return false;
        ++next_;
        return true;
    }
    // The remaining words joined by single spaces.
    std::string Rest(const char* what) {
        if (Done()) throw Bad{"missing " + std::string(what)};
        // The original spacing between words is gone by now: `a   b` comes back as "a b". A text
        // whose spacing matters has to be quoted in the script, which makes it a single word.
        std::string out;
        while (!Done()) out += (out.empty() ? "" : " ") + words_[next_++];
        return out;
    }
    // Called once a command has taken all it understands, so a surplus or misspelt word is an
    // error instead of being ignored.
    void End() const {
        if (!Done()) throw Bad{"unexpected " + Q(words_[next_])};
    }

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

// Splits at blanks, with double quotes protecting them. Quotes may open in the middle of a word
// and do not end it: `say "a b"c # x` gives `say` and `a bc`.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    // `inWord` is kept apart from `word` being non-empty, because `""` is a real, empty word that
    // must still be pushed.
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // Counting '\r' as a blank lets files with CRLF line ends read the same, since getline
        // leaves the '\r' on the line.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        // Only at the start of a word: `a#b` is one word, and a # inside quotes never gets here.
        if (c == '#' && !inWord) break;  // a comment
        inWord = true;
        if (c == '"') quoted = true;
        else word += c;
    }
    // A quoted text cannot run over a line end, as the caller passes one line at a time.
    if (quoted) throw Bad{"unclosed quote"};
    if (inWord) out.push_back(word);
    return out;
}

// Plain decimal digits only (no sign, no spaces), within int range.
int WholeNumber(const std::string& w, const char* what, int min = 0, int max = 1 << 30) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The empty test comes first because the next ones look at w[0]. from_chars itself accepts a
    // minus, so without the sign test "-0" would pass as 0. Comparing `end` refuses trailing text
    // such as "12x", and `ec` catches a number too large for int.
    if (w.empty() || w[0] == '-' || w[0] == '+' || ec != std::errc() || end != w.data() + w.size() || v < min ||
        v > max)
        throw Bad{std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max) + ", not " + Q(w)};
    return v;
}

float Number(const std::string& w, const char* what) {
    float v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // Unlike WholeNumber this takes a minus sign, a fraction and an exponent. from_chars also
    // understands "inf" and "nan", which isfinite keeps out.
    if (w.empty() || ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v))
        throw Bad{std::string(what) + " must be a number, not " + Q(w)};
    return v;
}

int Finger(Words& in) { return WholeNumber(in.Take("finger"), "a finger", 0, ScriptReader::kMaxFinger); }

// A frame count "N" or a time "Ts".
int Frames(const std::string& w) {
    if (!w.empty() && w.back() == 's') {
        float s = Number(w.substr(0, w.size() - 1), "a wait in seconds");
        if (s < 0) throw Bad{"a wait cannot be negative"};
        // Rounds up, so that a wait is not shorter than asked. The small subtraction absorbs float
        // error: at 60 frames per second 0.1s comes to about 6.00000009, which would round up to 7
        // without it and gives 6 with it.
        return int(std::ceil(double(s) * ScriptReader::kFramesPerSecond - 1e-6));
    }
    return WholeNumber(w, "a wait in frames");
}

// Reads one word (@PATH), two (X Y) or three (world X Y, by X Y) and leaves the cursor just behind
// them, so callers can go on with their optional words. `allowBy` is for destinations, where an
// offset has something to be relative to.
ScriptTarget Target(Words& in, bool allowBy) {
    ScriptTarget t;
    std::string w = in.Take("a target (X Y, @PATH or world X Y)");
    if (w.size() > 1 && w[0] == '@') {
        t.kind = ScriptTarget::Kind::Object;
        t.path = w.substr(1);
        return t;
    }
    if (w == "@") throw Bad{"an object target needs a path after @"};
    if (w == "world" || w == "by") {
        if (w == "by" && !allowBy) throw Bad{"\"by\" is only for move and drag destinations"};
        t.kind = w == "world" ? ScriptTarget::Kind::World : ScriptTarget::Kind::By;
        t.point.x = Number(in.Take("x"), "x");
        t.point.y = Number(in.Take("y"), "y");
        return t;
    }
    t.kind = ScriptTarget::Kind::Screen;
    // The word already taken to tell the forms apart is itself x here, so a misspelt keyword is
    // reported as "x must be a number".
    t.point.x = Number(w, "x");
    t.point.y = Number(in.Take("y"), "y");
    return t;
}

bool Flag(Words& in) {
    // Leaving the word out means true: `check active PATH` equals `check active PATH true`. This
    // works only because the flag is the last word of the checks that use it.
    if (in.Done()) return true;
    std::string w = in.Take("true or false");
    if (w == "true") return true;
    if (w == "false") return false;
    throw Bad{"expected true or false, not " + Q(w)};
}

std::string Path(Words& in) {
    std::string p = in.Take("an object path");
    // One @ is removed, so a lone "@" becomes empty and is refused below.
    if (!p.empty() && p[0] == '@') p.erase(0, 1);  // @PATH reads as well
    if (p.empty()) throw Bad{"an empty object path"};
    return p;
}

void Tolerance(Words& in, ScriptCheck& c) {
    // Without `tol` the check keeps the tolerance it already has.
    if (!in.TakeIf("tol")) return;
    c.tolerance = Number(in.Take("a tolerance"), "a tolerance");
    if (c.tolerance < 0) throw Bad{"a tolerance cannot be negative"};
}

// position / scale: PATH X Y [Z] [tol T], or (position only) PATH finger F [tol T].
void Coordinates(Words& w, ScriptCheck& c, Kind kind) {
    c.kind = kind;
    c.path = Path(w);
    // For scale and rotation the word `finger` is not special; it is read as x and refused as not
    // a number.
    if (kind == Kind::Position && w.TakeIf("finger")) {
        c.byFinger = true;
        c.number = Finger(w);
    } else {
        // x and y are required and z is optional; `_` leaves that axis as it was in the new check.
        // For `Door 1 _ tol 0.1`, x becomes 1, y is left alone and the loop stops before z.
        for (int i = 0; i < 3; ++i) {
            // Without the look at `tol`, the keyword would be taken for the z value.
            if (i == 2 && (w.Done() || w.Peek("tol"))) break;
            const char* axis = i == 0 ? "x" : i == 1 ? "y" : "z";
            std::string v = w.Take(axis);
            if (v != "_") c.xyz[i] = Number(v, axis);
        }
    }
    Tolerance(w, c);
}

// The body of a check, after "check" (and "not").
ScriptCheck Check(Words& in) {
    ScriptCheck c;
    // The negation is only recorded here; the table entries below read their words the same way
    // with or without it.
    if (in.TakeIf("not")) c.negate = true;
    std::string kind = in.Take("what to check");
    static const std::map<std::string, std::function<void(Words&, ScriptCheck&)>> table = {
        {"active", [](Words& w, ScriptCheck& c) { c.kind = Kind::Active; c.path = Path(w); c.flag = Flag(w); }},
        {"activeself", [](Words& w, ScriptCheck& c) { c.kind = Kind::ActiveSelf; c.path = Path(w); c.flag = Flag(w); }},
        {"enabled",
         [](Words& w, ScriptCheck& c) {
             c.kind = Kind::Enabled;
             c.path = Path(w);
             c.name = w.Take("a component type");
             c.flag = Flag(w);
         }},
        {"exists", [](Words& w, ScriptCheck& c) { c.kind = Kind::Exists; c.path = Path(w); }},
        {"visible", [](Words& w, ScriptCheck& c) { c.kind = Kind::Visible; c.path = Path(w); }},
        {"position", [](Words& w, ScriptCheck& c) { Coordinates(w, c, Kind::Position); }},
        {"scale", [](Words& w, ScriptCheck& c) { Coordinates(w, c, Kind::Scale); }},
        {"rotation", [](Words& w, ScriptCheck& c) { Coordinates(w, c, Kind::Rotation); }},
        {"parent", [](Words& w, ScriptCheck& c) { c.kind = Kind::Parent; c.path = Path(w); c.name = w.Take("the parent's path or none"); }},
        {"floor", [](Words& w, ScriptCheck& c) { c.kind = Kind::Floor; c.number = WholeNumber(w.Take("a floor"), "a floor", 0, 3); }},
        {"side",
         [](Words& w, ScriptCheck& c) {
             c.kind = Kind::Side;
             c.name = w.Take("left or right");
             if (c.name != "left" && c.name != "right") throw Bad{"a side is left or right, not " + Q(c.name)};
         }},
        {"camera",
         [](Words& w, ScriptCheck& c) {
             std::string what = w.Take("inside or moved");
             if (what == "inside") {
                 c.kind = Kind::CameraInside;
             } else if (what == "moved") {
                 c.kind = Kind::CameraMoved;
                 c.name = w.Take("left, right or none");
                 if (c.name != "left" && c.name != "right" && c.name != "none")
                     throw Bad{"the camera moves left, right or none, not " + Q(c.name)};
                 // Set before the optional distance is read, so it holds when none is given.
                 c.tolerance = 0.01f;
                 if (!w.Done()) c.tolerance = Number(w.Take("a distance"), "a distance");
             } else {
                 throw Bad{"check camera inside or check camera moved, not " + Q(what)};
             }
         }},
        {"scene", [](Words& w, ScriptCheck& c) { c.kind = Kind::Scene; c.name = w.Take("a scene name"); }},
        {"screen",
         [](Words& w, ScriptCheck& c) {
             c.kind = Kind::Screen;
             c.name = w.Take("a screen name");
         }},
        {"topmost",
         [](Words& w, ScriptCheck& c) {
             c.kind = Kind::Topmost;
             // The target takes a varying number of words, so it has to be read before the
             // expected element can be found.
             c.target = Target(w, false);
             c.name = w.Take("the expected element's path or none");
             // The expected path may be written with or without @; the stored name has none.
             if (!c.name.empty() && c.name[0] == '@') c.name.erase(0, 1);
         }},
        {"log", [](Words& w, ScriptCheck& c) { c.kind = Kind::Log; c.name = w.Rest("the text to look for"); }},
        {"sound", [](Words& w, ScriptCheck& c) { c.kind = Kind::Sound; c.name = w.Take("a clip name"); }},
        {"requests",
         [](Words& w, ScriptCheck& c) {
             c.kind = Kind::Requests;
             c.method = w.Take("a request method");
             c.path = w.Take("a request path");
             c.number = WholeNumber(w.Take("a count"), "a count", 0, 1000000);
         }},
        {"request",
         [](Words& w, ScriptCheck& c) {
             c.kind = Kind::Request;
             c.method = w.Take("a request method");
             c.path = w.Take("a request path");
             c.number = WholeNumber(w.Take("an index from 1"), "an index from 1", 1, 1000000);
             // At least one field and value pair is required. A field without its value ends in
             // "missing the expected value".
             do {
                 // Taken into a local first: the order in which function arguments are evaluated
                 // is not fixed, so two Take calls inside emplace_back could swap field and value.
                 std::string field = w.Take("a body field");
                 c.bodyFields.emplace_back(field, w.Take("the expected value"));
             } while (!w.Done());
         }},
        {"field",
         [](Words& w, ScriptCheck& c) {
             c.kind = Kind::Field;
             c.path = Path(w);
             c.name = w.Take("a component type");
             c.field = w.Take("a field name");
             // Takes the whole rest of the line, so a value with spaces needs no quotes, and
             // nothing can follow it.
             c.value = w.Rest("the expected value");
         }},
        {"animator",
         [](Words& w, ScriptCheck& c) {
             c.path = Path(w);
             std::string what = w.Take("param or state");
             if (what == "param") {
                 c.kind = Kind::AnimatorParam;
                 c.name = w.Take("a parameter name");
                 c.value = w.Take("the expected value");
             } else if (what == "state") {
                 c.kind = Kind::AnimatorState;
                 c.name = w.Take("a state name");
                 // -1 stands for no layer named; it cannot clash with a given layer, which is from
                 // 0 to 31.
                 c.number = -1;
                 if (w.TakeIf("layer")) c.number = WholeNumber(w.Take("a layer"), "a layer", 0, 31);
             } else {
                 throw Bad{"check animator PATH param or state, not " + Q(what)};
             }
         }},
        {"quit", [](Words&, ScriptCheck& c) { c.kind = Kind::Quit; }},
    };
    auto it = table.find(kind);
    if (it == table.end()) throw Bad{"unknown check " + Q(kind)};
    it->second(in, c);
    // One call for all the checks, so an entry need not refuse leftover words itself.
    in.End();
    return c;
}

engine::KeyCode Key(const std::string& w) {
    static const std::map<std::string, engine::KeyCode> keys = {
        {"back", engine::KeyCode::Escape},     {"escape", engine::KeyCode::Escape},
        {"space", engine::KeyCode::Space},     {"return", engine::KeyCode::Return},
        {"backspace", engine::KeyCode::Backspace},
    };
    auto it = keys.find(w);
    if (it == keys.end()) throw Bad{"unknown key " + Q(w) + " (back, escape, space, return, backspace)"};
    return it->second;
}

using Op = ScriptCommand::Op;

// The command table: each entry reads the words after the command's name.
const std::map<std::string, std::function<void(Words&, ScriptCommand&)>>& Commands() {
    // An entry sets only the fields its command uses; the others keep the defaults of a new
    // ScriptCommand. Except for `check`, where Check does it, each entry must call End itself or
    // surplus words would pass unnoticed.
    static const std::map<std::string, std::function<void(Words&, ScriptCommand&)>> table = {
        {"wait",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Wait;
             c.frames = Frames(in.Take("a number of frames or seconds"));
             if (in.TakeIf("until")) {
                 c.until = true;
                 // Check takes everything to the end of the line, so the End below matters only
                 // for a wait without `until`.
                 c.check = Check(in);
             }
             in.End();
         }},
        {"frame", [](Words& in, ScriptCommand& c) { c.op = Op::Wait; c.frames = 1; in.End(); }},
        {"key",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Key;
             std::string a = in.Take("down, up or tap");
             if (a == "down") c.keyAction = ScriptCommand::KeyAction::Down;
             else if (a == "up") c.keyAction = ScriptCommand::KeyAction::Up;
             else if (a == "tap") c.keyAction = ScriptCommand::KeyAction::Tap;
             else throw Bad{"key down, key up or key tap, not " + Q(a)};
             c.key = Key(in.Take("a key"));
             in.End();
         }},
        {"down", [](Words& in, ScriptCommand& c) { c.op = Op::Down; c.finger = Finger(in); c.from = Target(in, false); in.End(); }},
        {"move",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Move;
             c.finger = Finger(in);
             // A move has a single target, its destination, and that is stored in `from`; `to` is
             // filled in only by drag.
             c.from = Target(in, true);
             // The minimum of 1 keeps a move or a drag from having no steps, while a tap may be
             // held for 0 frames.
             c.frames = in.Done() ? 1 : WholeNumber(in.Take("steps"), "steps", 1);
             in.End();
         }},
        {"up", [](Words& in, ScriptCommand& c) { c.op = Op::Up; c.finger = Finger(in); in.End(); }},
        {"cancel", [](Words& in, ScriptCommand& c) { c.op = Op::Cancel; c.finger = Finger(in); in.End(); }},
        {"tap",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Tap;
             c.finger = Finger(in);
             c.from = Target(in, false);
             c.frames = in.Done() ? 0 : WholeNumber(in.Take("held frames"), "held frames");
             in.End();
         }},
        {"drag",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Drag;
             c.finger = Finger(in);
             c.from = Target(in, false);
             // The starting point may not be a `by` offset, but the destination after "to" may.
             if (!in.TakeIf("to")) throw Bad{"drag F FROM to TO [STEPS]: missing \"to\""};
             c.to = Target(in, true);
             c.frames = in.Done() ? 10 : WholeNumber(in.Take("steps"), "steps", 1);
             in.End();
         }},
        {"check", [](Words& in, ScriptCommand& c) { c.op = Op::Check; c.check = Check(in); }},
        {"mark", [](Words& in, ScriptCommand& c) { c.op = Op::Mark; in.End(); }},
        {"backend",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Backend;
             std::string a = in.Take("down, up or delay");
             if (a == "down") c.backendUp = false;
             else if (a == "up") c.backendUp = true;
             else if (a == "delay") c.backendDelayMs = WholeNumber(in.Take("a delay in milliseconds"), "a delay in milliseconds", 0, 3600000);
             else throw Bad{"backend down, backend up or backend delay MS, not " + Q(a)};
             in.End();
         }},
        {"page",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Page;
             c.url = in.Take("an address");
             in.End();
         }},
        {"type",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Type;
             c.path = in.Take("an input field's path");
             c.typed = in.Take("a text");
             in.End();
         }},
        {"say",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Say;
             c.typed = in.Take("a text");
             in.End();
         }},
        {"pref",
         [](Words& in, ScriptCommand& c) {
             c.op = Op::Pref;
             c.prefKey = in.Take("a preference key");
             const std::string n = in.Take("a whole number");
             // WholeNumber refuses signs, so one minus is taken off and put back after the check:
             // "-5" is read as 5 and stored as -5. "--5" and "-" are still refused, and the range
             // is the same on both sides of zero.
             const bool negative = !n.empty() && n[0] == '-';
             c.prefValue = WholeNumber(negative ? n.substr(1) : n, "a whole number");
             if (negative) c.prefValue = -c.prefValue;
             in.End();
         }},
    };
    return table;
}

}  // namespace

namespace {

// The length of the UTF-8 character that starts at text[i]; 0 when the bytes there are no UTF-8 (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, a code point past U+10FFFF).
size_t Utf8Length(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    // The leading bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is
    // 4. A continuation byte (10xxxxxx) or a higher value matches none and gives 0.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The size test must come before the loop, which reads the following bytes without checking
    // again.
    if (n == 0 || i + n > text.size()) return 0;
    if (n == 1) return 1;
    // The mask keeps the first byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For the
    // bytes C3 A9 that leaves 3, and the loop makes it (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest code point that needs each length, indexed by n; anything below it is an
    // overlong form. C0 80 decodes to 0, which is under 0x80, so it is refused.
    static const uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// At most `max` bytes of `text`, cut at a character's start, with control bytes and bytes that are no UTF-8 as
// \xNN; `quoted` also escapes quotes and backslashes and names \n, \t and \r. `cut` tells whether bytes were left.
std::string Escaped(const std::string& text, size_t max, bool quoted, bool& cut) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = Utf8Length(text, i);
        // `max` counts bytes of the source, not of the output, which can be longer through
        // escapes. An invalid byte counts as one. With max 200, a two-byte character at index 199
        // is left out whole, since 201 is past the limit.
        if (i + std::max<size_t>(n, 1) > max) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (n > 1) {
            out.append(text, i, n);
            i += n;
            continue;
        }
        // The named escapes must be tried before the \xNN case, which would also match these
        // control bytes. Unquoted text gets \x0a for a newline, so either way the result stays on
        // one line.
        if (quoted && c == '\n') out += "\\n";
        else if (quoted && c == '\t') out += "\\t";
        else if (quoted && c == '\r') out += "\\r";
        else if (quoted && (c == '"' || c == '\\')) (out += '\\') += char(c);
        else if (n == 0 || c < 0x20 || c == 0x7f) (out += "\\x") += std::string{hex[c >> 4], hex[c & 15]};
        else out += char(c);
        ++i;
    }
    cut = i < text.size();
    return out;
}

// Source bytes shown in a message before the text is cut.
constexpr size_t kMaxShown = 200;

}  // namespace

std::string ScriptReader::Quote(const std::string& line) {
    bool cut = false;
    std::string out = "\"" + Escaped(line, kMaxShown, true, cut) + "\"";
    // The dots go outside the closing quote, so they cannot be mistaken for part of the line.
    return cut ? out + "..." : out;
}

// For text shown without quotes, such as a path; when it is cut, the full size is given as well.
std::string ScriptReader::Short(const std::string& text) {
    bool cut = false;
    std::string out = Escaped(text, kMaxShown, false, cut);
    return cut ? out + "... (" + std::to_string(text.size()) + " bytes)" : out;
}

ScriptReader::Result ScriptReader::Read(const std::string& text, const std::string& label, int depth) {
    Result result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers in step
        // with the file.
        ++number;
        try {
            // Split runs inside the try block, so an unclosed quote is reported with its place
            // like any other error.
            Words in(Split(line));
            if (in.Done()) continue;
            std::string name = in.Take("a command");
            if (name == "include") {
                std::string file = in.Take("a script file");
                if (!in.Done()) throw Bad{"include takes one file"};
                // This limit is also what ends a script that includes itself, directly or through
                // another.
                if (depth >= kMaxIncludeDepth) throw Bad{"includes nested deeper than " + std::to_string(kMaxIncludeDepth)};
                // Relative to the folder of the including script, not the working directory:
                // `include b.txt` in scripts/a.txt opens scripts/b.txt. An absolute path replaces
                // the folder. `label` therefore has to be a usable path, not just a name for
                // messages.
                std::filesystem::path target = std::filesystem::path(label).parent_path() / file;
                Result inner = ReadFile(target.string(), depth + 1);
                // The inner message already has its own place, and the catch below puts the
                // including line's place before it, so an error in a nested script shows the whole
                // chain of includes.
                if (!inner.ok()) throw Bad{inner.error};
                for (ScriptCommand& c : inner.commands) {
                    // An empty `file` means the command stood in the included script itself.
                    // Commands from deeper includes were marked on the way up and must keep their
                    // own file, because their line numbers belong to it.
                    if (c.file.empty()) c.file = target.string();
                    result.commands.push_back(std::move(c));
                }
                continue;
            }
            auto it = Commands().find(name);
            if (it == Commands().end()) throw Bad{"unknown command " + Q(name)};
            ScriptCommand c;
            c.line = number;
            c.text = line;
            it->second(in, c);
            result.commands.push_back(std::move(c));
        } catch (const Bad& bad) {
            // Throws away the commands of the earlier lines too, so a script with a bad line is
            // never run in part.
            result.commands.clear();
            result.error = Short(label) + ":" + std::to_string(number) + ": " + bad.message + ": " + Quote(line);
            return result;
        }
    }
    return result;
}

ScriptReader::Result ScriptReader::ReadFile(const std::string& path, int depth) {
    Result r;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        r.error = "script " + Short(path) + ": no such file";
        return r;
    }
    // Tested before opening, because on Linux opening a folder as a stream can succeed and only
    // the reading fails.
    if (std::filesystem::is_directory(status)) {
        r.error = "script " + Short(path) + ": is a folder, not a file";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = "script " + Short(path) + ": cannot be read";
        return r;
    }
    std::ostringstream text;
    // For an empty file this sets the fail state of `text`, not of `in`. The bad() test below
    // therefore does not trip, and an empty script is a valid result with no commands.
    text << in.rdbuf();
    if (in.bad()) {
        r.error = "script " + Short(path) + ": cannot be read";
        return r;
    }
    // The path doubles as the label, used for error messages and for finding included files.
    // `depth` is passed on unchanged; Read raises it at each include.
    return Read(text.str(), path, depth);
}
