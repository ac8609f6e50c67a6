// A lexer just deep enough to tell literals from comments, directives and raw strings.
#include "rewrite_literals.h"

#include <cstdio>

namespace {

// Walks the source once from left to right, copying it through unchanged except for non-ASCII
// characters in ordinary narrow literals, which become octal escapes of the encoder's bytes.
// Rewriter::run looks at the current character and hands over to the method for that kind of
// token, which moves the shared position past it and appends to the shared output. The first
// failure recorded ends the walk, and rewrite_literals then returns the error with no text.
bool is_identifier_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// The cast matters where char is signed: a byte such as 0xE3 would be negative there and pass as
// ASCII.
bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Bytes in one UTF-8 character, from its lead byte; a stray byte counts alone and fails to encode.
size_t utf8_length(unsigned char lead) {
    // Tested from the highest lead down, since each range also satisfies the tests after it: 0xE3
    // fails the first and gives 3.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Octal, never hex: a hex escape would swallow a following digit, and always three digits so the
// next escape or character stays apart. A trail byte 0x5C becomes \134, never a bare backslash.
void append_octal(std::string& out, unsigned char byte) {
    // Room for the backslash, three digits and the terminator; the largest byte, 255, gives \377.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\%03o", byte);
    out += escape;
}

struct Rewriter {
    // A view of the caller's text, which must outlive the Rewriter, as must the encoder held by
    // reference below.
    std::string_view in;
    const TextEncoder& encode;
    size_t at = 0;
    int line = 1;
    std::string out;
    std::string error;

    // Past the end this gives '\0', so lookahead needs no bounds check of its own.
    char peek(size_t ahead = 0) const { return at + ahead < in.size() ? in[at + ahead] : '\0'; }
    bool done() const { return at >= in.size() || !error.empty(); }
    // Line breaks are counted here and nowhere else, so code that moves the position by hand must
    // not step over one. The count is cut short at the end of the input, which lets callers ask
    // for two characters after a final backslash.
    void copy(size_t count = 1) {
        for (; count > 0 && at < in.size(); --count, ++at) {
            if (in[at] == '\n') ++line;
            out += in[at];
        }
    }
    // Keeps the first message and ignores later ones. Callers pass the opening line for
    // unterminated tokens, since by then the current line may be far below.
    void fail(int at_line, const std::string& message) {
        if (error.empty()) error = std::to_string(at_line) + ": error: " + message;
    }

    void run() {
        bool line_start = true;  // only blanks since the last line break: a '#' starts a directive
        while (!done()) {
            char c = in[at];
            if (c == '\n') {
                copy();
                line_start = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                copy();
            } else if (c == '/' && peek(1) == '/') {
                copy_line_comment();
            } else if (c == '/' && peek(1) == '*') {
                copy_block_comment();
            } else if (c == '#' && line_start) {
                copy();
                line_start = false;
                copy_include_name();
            } else {
                line_start = false;
                // Digits must be tested before identifier characters, which include them;
                // otherwise 1'000 would be read as a word followed by a character literal.
                if (is_digit(c) || (c == '.' && is_digit(peek(1)))) {
                    copy_number();
                } else if (is_identifier_char(c)) {
                    copy_word_and_its_literal();
                } else if (c == '"' || c == '\'') {
                    rewrite_literal();
                } else {
                    copy();
                }
            }
        }
    }

    void copy_line_comment() {
        while (at < in.size() && in[at] != '\n') {
            if (in[at] == '\\' && peek(1) == '\n') copy();  // a spliced line continues the comment
            copy();
        }
    }

    void copy_block_comment() {
        int start = line;
        copy(2);
        while (at < in.size() && !(in[at] == '*' && peek(1) == '/')) copy();
        if (at >= in.size()) return fail(start, "unterminated comment");
        copy(2);
    }

    // The header name of #include is a file name, not a literal: it stays as written.
    void copy_include_name() {
        while (peek() == ' ' || peek() == '\t') copy();
        size_t word_end = at;
        while (word_end < in.size() && is_identifier_char(in[word_end])) ++word_end;
        std::string_view word = in.substr(at, word_end - at);
        // Other directives go back to run with the word still uncopied, so literals in a #define
        // are rewritten like those in code.
        if (word != "include" && word != "include_next") return;
        copy(word.size());
        while (peek() == ' ' || peek() == '\t') copy();
        char close = peek() == '<' ? '>' : peek() == '"' ? '"' : '\0';
        if (close == '\0') return;
        copy();
        while (at < in.size() && in[at] != close && in[at] != '\n') copy();
        if (peek() == close) copy();
    }

    // A pp-number, so that the digit separator in 1'000 starts no character literal.
    void copy_number() {
        copy();
        while (at < in.size()) {
            char c = in[at];
            // A sign belongs to the number only straight after an exponent letter, as in 1e+5 or
            // 0x1p-3.
            if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && (peek(1) == '+' || peek(1) == '-')) {
                copy(2);
            } else if (is_identifier_char(c) || c == '.') {
                copy();
            } else if (c == '\'' && is_identifier_char(peek(1))) {
                copy(2);
            } else {
                return;
            }
        }
    }

    void copy_word_and_its_literal() {
        size_t start = at;
        while (at < in.size() && is_identifier_char(in[at])) copy();
        // Taken from the input rather than from the output, whose storage can move as it grows.
        std::string_view word = in.substr(start, at - start);
        char next = peek();
        if (next != '"' && next != '\'') return;
        // The whole word is compared, so a name that merely ends in R, such as BAR, does not open
        // a raw string.
        if (next == '"' && (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
            copy_raw_string(word == "R");
        } else if (word == "u8" || word == "u" || word == "U" || word == "L") {
            copy_literal();  // its encoding is fixed by the prefix, not by the execution character set
        } else {
            rewrite_literal();
        }
    }

    void copy_raw_string(bool narrow) {
        int start = line;
        size_t open = in.find('(', at);
        if (open == std::string_view::npos) return fail(start, "unterminated raw string");
        // The position is at the quote, so the delimiter lies between it and the parenthesis:
        // R"x(abc)x" gives )x" as the closing text, and an empty delimiter gives )".
        std::string closing = ")" + std::string(in.substr(at + 1, open - at - 1)) + "\"";
        size_t end = in.find(closing, open);
        if (end == std::string_view::npos) return fail(start, "unterminated raw string");
        end += closing.size();
        for (size_t i = at; i < end; ++i) {
            // Escapes have no meaning inside a raw string, so octal bytes would appear there as
            // plain text. Prefixed raw strings skip this test and are copied as they are.
            if (narrow && !is_ascii(in[i])) return fail(line, "a raw string with non-ASCII text is not converted");
        }
        copy(end - at);
    }

    void copy_literal() {
        char quote = in[at];
        int start = line;
        copy();
        while (at < in.size() && in[at] != quote && in[at] != '\n') copy(in[at] == '\\' ? 2 : 1);
        if (peek() != quote) return fail(start, "unterminated literal");
        copy();
    }

    void rewrite_literal() {
        char quote = in[at];
        int start = line;
        out += quote;
        ++at;
        while (at < in.size() && in[at] != quote && in[at] != '\n' && error.empty()) {
            char c = in[at];
            if (c == '\\') {
                // The compiler resolves these names itself, after this pass, so copying them would
                // leave a character the encoder never saw.
                if (peek(1) == 'u' || peek(1) == 'U' || peek(1) == 'N')
                    return fail(line, "a universal character name in a narrow literal is not converted");
                copy(2);  // an escape stays as written; so does a spliced line
            } else if (is_ascii(c)) {
                copy();
            } else {
                size_t length = utf8_length(static_cast<unsigned char>(c));
                std::string_view character = in.substr(at, length);
                std::optional<std::string> bytes = encode(character);
                if (!bytes) return fail(line, "'" + std::string(character) + "' has no CP932 encoding");
                // For example, the three UTF-8 bytes E3 81 82 encode to 82 A0 and are written as
                // \202\240.
                for (char byte : *bytes) append_octal(out, static_cast<unsigned char>(byte));
                // Moves by the size of the view, not by the expected length, because substr
                // shortens a character cut off by the end of the input.
                at += character.size();
            }
        }
        // Leaves before the closing quote is looked for, as a loop stopped by an error need not be
        // standing on it.
        if (!error.empty()) return;
        if (peek() != quote) return fail(start, "unterminated literal");
        copy();
    }
};

}  // namespace

RewriteResult rewrite_literals(std::string_view source, const TextEncoder& encode) {
    Rewriter rewriter{source, encode};
    rewriter.run();
    // Whatever was written before the failure is dropped, so a caller gets either the full text or
    // an error.
    if (!rewriter.error.empty()) return {"", rewriter.error};
    return {rewriter.out, ""};
}
