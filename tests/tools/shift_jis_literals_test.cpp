// The literal rewriter of the web build: run over every file of the game, each literal it rewrites
// must denote exactly the bytes iconv's CP932 gives for the original, and nothing else may change.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/in_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path rewriter = fs::path(ROZAL_BUILD_FOLDER) / "tools/shift_jis_literals/shift_jis_literals";
// Three parents up from tests/tools/shift_jis_literals_test.cpp is the folder that holds src and
// res.
const fs::path repository = fs::path(__FILE__).parent_path().parent_path().parent_path();

// This file is itself compiled to Shift-JIS, so its UTF-8 fixtures are u8 literals.
std::string utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// Binary mode here and in write_file keeps line ends as they are, since the comparison is byte for
// byte. A file that cannot be opened reads as an empty string.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::optional<std::string> iconv_cp932(const std::string& utf8_text) {
    iconv_t descriptor = iconv_open("CP932", "UTF-8");
    std::string in = utf8_text;
    // Twice the input is always room enough, as CP932 takes at most two bytes for a character. For
    // ソ, three bytes of UTF-8, out starts with 6 bytes, 2 are written, out_left is 4, and the
    // resize below leaves 2.
    std::string out(in.size() * 2, '\0');
    char* in_at = in.data();
    char* out_at = out.data();
    size_t in_left = in.size();
    size_t out_left = out.size();
    size_t status = iconv(descriptor, &in_at, &in_left, &out_at, &out_left);
    iconv_close(descriptor);
    if (status == size_t(-1)) return std::nullopt;
    out.resize(out.size() - out_left);
    return out;
}

// The cast matters where char is signed: the bytes of UTF-8 text would be negative there, which
// isalnum does not accept.
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Literal {
    int line;
    std::string body;  // between the quotes, as written
};

// The ordinary literals of a source, and the source with their bodies cut out. Prefixed and raw
// literals, comments and #include lines belong to the rest, which a rewrite must leave alone.
struct Scan {
    std::vector<Literal> literals;
    std::string rest;
    // While scanning, the line that i stands on, counted from 1; at the end, the total that
    // rewrite_fault compares.
    int lines = 1;
    std::string fault;
};

Scan scan(const std::string& s) {
    Scan out;
    size_t i = 0;
    // Moves i forward to end and copies what it passes into rest. It stops at the end of the
    // source too, so an npos from find simply means "all that is left".
    auto take = [&](size_t end) {
        for (; i < end && i < s.size(); ++i) {
            out.lines += s[i] == '\n';
            out.rest += s[i];
        }
    };
    // A backslash skips the character after it, so an escaped quote does not close the literal and
    // a spliced line does not break it; a bare newline gives npos. For "a\"b" opened at index 0
    // the result is 6.
    auto quoted_end = [&](size_t open) {  // the index after the closing quote, or npos
        for (size_t j = open + 1; j < s.size() && s[j] != '\n'; ++j) {
            if (s[j] == '\\') ++j;
            else if (s[j] == s[open]) return j + 1;
        }
        return std::string::npos;
    };
    // True while only blanks have been seen since the last newline, so that a # in the middle of a
    // line is not taken for a directive.
    bool line_start = true;
    while (i < s.size() && out.fault.empty()) {
        char c = s[i];
        if (s.compare(i, 2, "//") == 0) {
            take(s.find('\n', i));
        } else if (s.compare(i, 2, "/*") == 0) {
            if (s.find("*/", i) == std::string::npos) out.fault = "an unterminated comment";
            take(s.find("*/", i) + 2);
        } else if (c == '#' && line_start && s.find_first_not_of(" \t", i + 1) == s.find("include", i + 1)) {
            // The whole line goes to rest, so a quoted file name never counts as a literal. A
            // #define line does not come here, and the literals in it are checked.
            take(s.find('\n', i));
        } else if (is_word_char(c)) {
            // In a word that starts with a digit, an apostrophe before another word character is a
            // digit separator. Without this, 1'000'000 would seem to open a character literal.
            size_t end = i;
            while (end < s.size() && (is_word_char(s[end]) || (std::isdigit(static_cast<unsigned char>(c)) &&
                                                               s[end] == '\'' && is_word_char(s[end + 1]))))
                end += s[end] == '\'' ? 2 : 1;
            std::string word = s.substr(i, end - i);
            take(end);
            if ((word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR") && s[i] == '"') {
                // The closing mark is built from the delimiter: u8R"x(表)")x" gives )x", so the )"
                // inside the text does not end the literal early.
                std::string close = ")" + s.substr(i + 1, s.find('(', i) - i - 1) + "\"";
                take(s.find(close, i) + close.size());
            } else if ((word == "u8" || word == "u" || word == "U" || word == "L") && (s[i] == '"' || s[i] == '\'')) {
                take(quoted_end(i));
            }
        } else if (c == '"' || c == '\'') {
            size_t end = quoted_end(i);
            if (end == std::string::npos) {
                out.fault = "an unterminated literal on line " + std::to_string(out.lines);
                break;
            }
            // The line is the one the literal opens on. Its body never passes through take, so the
            // newlines of spliced lines are counted separately just below.
            out.literals.push_back({out.lines, s.substr(i + 1, end - i - 2)});
            for (char inside : out.literals.back().body) out.lines += inside == '\n';
            // The empty pair of quotes marks the literal's place and kind in rest: f("ソ") leaves
            // f(""), and a rewrite that moved the literal or changed its quotes would differ
            // there.
            out.rest += std::string{c, c};
            i = end;
        } else {
            take(i + 1);
        }
        if (c == '\n') line_start = true;
        else if (c != ' ' && c != '\t') line_start = false;
    }
    return out;
}

// The bytes a narrow literal's body denotes, as C++ reads its escapes; non-ASCII text goes through
// iconv when allowed (the original) and is a fault otherwise (the rewrite must be pure ASCII).
std::optional<std::string> denoted_bytes(const std::string& body, bool text_allowed) {
    std::string bytes;
    for (size_t i = 0; i < body.size();) {
        unsigned char c = body[i];
        if (c >= 0x80) {
            if (!text_allowed) return std::nullopt;
            // Every byte of a multi-byte UTF-8 character is 0x80 or above, so a run of such bytes
            // holds whole characters and can be converted in one piece.
            size_t end = i;
            while (end < body.size() && static_cast<unsigned char>(body[end]) >= 0x80) ++end;
            std::optional<std::string> converted = iconv_cp932(body.substr(i, end - i));
            if (!converted) return std::nullopt;
            bytes += *converted;
            i = end;
        } else if (c != '\\') {
            bytes += char(c);
            ++i;
        } else if (i + 1 >= body.size()) {
            return std::nullopt;
        } else if (char e = body[i + 1]; e >= '0' && e <= '7') {
            // An octal escape ends after three digits at most, so a digit may follow it: \1345 is
            // the byte 0x5C and then the character 5.
            size_t end = i + 1;
            while (end < body.size() && end < i + 4 && body[end] >= '0' && body[end] <= '7') ++end;
            unsigned value = std::stoul(body.substr(i + 1, end - i - 1), nullptr, 8);
            if (value > 0xFF) return std::nullopt;
            bytes += char(value);
            i = end;
        } else if (e == 'x') {
            // A hex escape has no such limit and takes every hex digit that follows: \x5C5 is one
            // escape of three digits, which the next check refuses.
            size_t end = i + 2;
            while (end < body.size() && std::isxdigit(static_cast<unsigned char>(body[end]))) ++end;
            if (end == i + 2 || end - i - 2 > 2) return std::nullopt;  // \x alone, or past a byte
            bytes += char(std::stoul(body.substr(i + 2, end - i - 2), nullptr, 16));
            i = end;
        } else if (e == '\n') {
            i += 2;  // a spliced line
        } else {
            static const std::string simple = "ntrabfv\\'\"?";
            static const std::string values = "\n\t\r\a\b\f\v\\'\"?";
            size_t at = simple.find(e);
            if (at == std::string::npos) return std::nullopt;
            bytes += values[at];
            i += 2;
        }
    }
    return bytes;
}

// What is wrong with a rewrite of a source, or nothing.
std::string rewrite_fault(const std::string& original, const std::string& rewritten) {
    Scan before = scan(original);
    Scan after = scan(rewritten);
    if (!before.fault.empty()) return "original: " + before.fault;
    if (!after.fault.empty()) return "rewrite: " + after.fault;
    if (before.lines != after.lines) return "the line count changed";
    if (before.rest != after.rest) return "text outside the literals changed";
    // The loop below indexes both lists by the same n, so their sizes must agree first.
    if (before.literals.size() != after.literals.size()) return "the number of literals changed";
    for (size_t n = 0; n < before.literals.size(); ++n) {
        const Literal& was = before.literals[n];
        const Literal& now = after.literals[n];
        std::string where = "line " + std::to_string(was.line) + " \"" + was.body + "\" became \"" + now.body + "\": ";
        // The totals can agree while a spliced newline has gone from one literal into a later one;
        // the line of each literal shows that.
        if (was.line != now.line) return where + "it moved to line " + std::to_string(now.line);
        // Text is allowed in the original only, so a literal that the rewrite left unconverted
        // fails even though it looks the same.
        std::optional<std::string> expected = denoted_bytes(was.body, true);
        std::optional<std::string> got = denoted_bytes(now.body, false);
        if (!expected) return where + "the original has no CP932 bytes";
        if (!got) return where + "the rewrite holds text or a broken escape";
        if (*got != *expected) return where + "the bytes differ";
    }
    return "";
}

struct ToolRun {
    int status;
    std::string errors;
};

ToolRun run_rewriter(const fs::path& input, const fs::path& output) {
    // What the tool prints to stderr lands in a file beside the output, so a failing assertion can
    // show it.
    fs::path errors = output.string() + ".errors";
    std::string command = rewriter.string() + " '" + input.string() + "' '" + output.string() + "' 2> '" + errors.string() + "'";
    return {std::system(command.c_str()), read_file(errors)};
}

}  // namespace

TEST(ShiftJisLiterals, EveryFileOfTheGameKeepsItsBytes) {
    InFolder folder("shift_jis_tree");
    size_t files = 0;
    size_t converted = 0;
    for (const char* root : {"src", "res"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(repository / root)) {
            std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            // Outputs are numbered rather than named, as files in different folders may share a
            // name.
            fs::path output = folder.path() / std::to_string(files++);
            ToolRun run = run_rewriter(entry.path(), output);
            ASSERT_EQ(run.status, 0) << entry.path() << ": " << run.errors;
            std::string original = read_file(entry.path());
            std::string rewritten = read_file(output);
            EXPECT_EQ(rewrite_fault(original, rewritten), "") << entry.path();
            converted += original != rewritten;
        }
    }
    EXPECT_GT(converted, 0u) << "no Japanese literal found: the walk looked in the wrong place";
}

TEST(ShiftJisLiterals, TrickyLiteralsKeepTheirBytes) {
    struct Case {
        const char* name;
        std::u8string_view source;
    };
    // ソ is 0x83 0x5C in CP932, and 表 and 能 end in 0x5C as well, the value of a backslash. Left
    // bare, that byte would escape whatever comes after it.
    const Case cases[] = {
        {"trail bytes that are backslashes", u8"const char* a = \"ソ表能\";\n"},
        {"a hex or octal digit after a converted character", u8"f(\"ソ5\", \"表a\", \"能F\", \"・0\");\n"},
        {"escapes already there", u8"g(\"\\x41能\\n\\\"表\\\"\\\\\", \"\\101ソ\\0\", \"\\t\");\n"},
        {"comments and includes", u8"#include \"日本.h\"  // 日本\n/* \"表\" 'ソ' */ int x;  // it's \"表\n"},
        {"quotes and apostrophes", u8"h(\"it's ソ\", '\"', '\\'', \"a'b\", 1'000'000);  // don't \"stop\n"},
        {"concatenation across lines", u8"message(hero, \"一行目の\"\n    \"続き\",\n    \"二行目\");\n"},
        {"a character literal", u8"int dot = '・';\n"},
        {"a macro", u8"#define GREETING \"こんにちは\"\n  #  include <map>\n"},
        {"a spliced line inside a literal", u8"const char* s = \"表\\\n示\";\n"},
        {"prefixed and raw literals stay", u8"auto a = u8\"表\"; auto b = L\"表\"; auto c = u8R\"x(表)\")x\"; auto d = R\"(ab)\";\n"},
    };
    InFolder folder("shift_jis_cases");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InFolder has made its fresh folder the current one, so the plain names here and in
        // run_rewriter's command lead into it.
        write_file("case.cpp", utf8(c.source));
        ToolRun run = run_rewriter("case.cpp", "case.out");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(rewrite_fault(utf8(c.source), read_file("case.out")), "");
    }
}

TEST(ShiftJisLiterals, TextWithoutCp932BytesIsAnErrorAtItsLine) {
    struct Case {
        const char* name;
        std::u8string_view source;
        const char* location;
    };
    const Case cases[] = {
        {"a character outside CP932", u8"const char* ok = \"表\";\n\nconst char* bad = \"한\";\n", "case.cpp:3:"},
        {"a raw string with Japanese", u8"// fine\nconst char* r = R\"(表)\";\n", "case.cpp:2:"},
        {"an unterminated literal", u8"int a;\nconst char* s = \"表;\n", "case.cpp:2:"},
    };
    InFolder folder("shift_jis_errors");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file("case.cpp", utf8(c.source));
        // With an older output already in place, the last check shows that a failed run removes
        // it, not merely that it writes nothing.
        write_file("case.out", "stale");
        ToolRun run = run_rewriter("case.cpp", "case.out");
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.errors.find(c.location), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists("case.out")) << "a failed rewrite left a copy the build would take";
    }
}

// The check itself must see the faults a careless rewrite makes: a hex escape that swallows the
// digit after it, a trail byte 0x5C left as a bare backslash, text left unconverted.
TEST(ShiftJisLiterals, TheCheckCatchesBrokenEscapes) {
    EXPECT_NE(rewrite_fault(utf8(u8"\"ソ5\""), "\"\\x83\\x5C5\""), "");
    // The lone backslash escapes the closing quote, so scan reports an unterminated literal in the
    // rewrite.
    EXPECT_NE(rewrite_fault(utf8(u8"\"ソ\""), "\"\\203\\\""), "");
    EXPECT_NE(rewrite_fault(utf8(u8"\"ソ\""), "\"\\x\""), "");
    EXPECT_NE(rewrite_fault(utf8(u8"\"ソ\""), utf8(u8"\"ソ\"")), "");
    // The literal is converted correctly here; only the changed comment, which belongs to rest,
    // makes it fail.
    EXPECT_NE(rewrite_fault(utf8(u8"\"ソ\" // 表"), "\"\\203\\134\" // x"), "");
    // The correct form passes: \203 is 0x83, \134 is 0x5C, and the 5 stays a character of its own.
    EXPECT_EQ(rewrite_fault(utf8(u8"\"ソ5\""), "\"\\203\\1345\""), "");
}
