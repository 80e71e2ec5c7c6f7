// The I/O floor of a conversion: copies a text file to another line by line with
// the C library, through buffers of the size the converter uses. This is the
// least any converter of the file must do: read every line and write as many
// bytes back.
//
// Usage: copy_lines INPUT OUTPUT
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "r");
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        std::fclose(in);
        return 1;
    }
    constexpr std::size_t kBuffer = 1 << 16;
    auto inBuffer = std::make_unique<char[]>(kBuffer);
    auto outBuffer = std::make_unique<char[]>(kBuffer);
    std::setvbuf(in, inBuffer.get(), _IOFBF, kBuffer);
    std::setvbuf(out, outBuffer.get(), _IOFBF, kBuffer);

    // A line longer than the buffer arrives in pieces; each piece is written as read.
    static char line[kBuffer];
    while (std::fgets(line, sizeof line, in)) {
        if (std::fputs(line, out) < 0) {
            std::perror(argv[2]);
            return 1;
        }
    }
    const bool ok = !std::ferror(in) && std::fclose(out) == 0;
    std::fclose(in);
    return ok ? 0 : 1;
}
