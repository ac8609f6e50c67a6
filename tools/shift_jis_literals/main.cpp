// shift_jis_literals INPUT OUTPUT: writes a copy of a source whose narrow literals hold CP932 bytes.
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "rewrite_literals.h"

namespace {

// Runs one file through rewrite_literals and saves the result, with iconv supplying the CP932
// bytes. main reads the whole input into memory and passes to_cp932 as the encoder, which is
// called for one character at a time and opens its own descriptor on each call. A rewrite or write
// failure removes the output path and returns 1, while wrong arguments return 2.
std::optional<std::string> to_cp932(std::string_view utf8) {
    iconv_t descriptor = iconv_open("CP932", "UTF-8");
    if (descriptor == iconv_t(-1)) return std::nullopt;
    std::string in(utf8);
    // CP932 needs at most two bytes per character and UTF-8 at least one, so double the input
    // length is enough room.
    std::string out(in.size() * 2 + 4, '\0');
    char* in_at = in.data();
    char* out_at = out.data();
    size_t in_left = in.size();
    size_t out_left = out.size();
    size_t status = iconv(descriptor, &in_at, &in_left, &out_at, &out_left);
    iconv_close(descriptor);
    // iconv returns -1 for malformed UTF-8 as well as for a character CP932 lacks, so both come
    // back as nullopt.
    if (status == size_t(-1) || in_left != 0) return std::nullopt;
    out.resize(out.size() - out_left);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: shift_jis_literals INPUT OUTPUT\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << argv[1] << ": error: cannot read the file\n";
        return 1;
    }
    std::ostringstream source;
    source << input.rdbuf();
    RewriteResult result = rewrite_literals(source.str(), to_cp932);
    if (!result.error.empty()) {
        std::cerr << argv[1] << ":" << result.error << "\n";
        std::remove(argv[2]);  // no stale copy for the build to take as up to date
        return 1;
    }
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output << result.text;
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    output.close();
    if (!output) {
        std::cerr << argv[2] << ": error: cannot write the file\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
