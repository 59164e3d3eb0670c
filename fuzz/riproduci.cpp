// Replays fuzz inputs without libFuzzer: every file named on the command
// line, and every file inside every folder named, is fed once to the target's
// entry point, in name order. It builds with any compiler, so the committed
// corpus runs as an ordinary test; the long campaigns use the libFuzzer build.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione);

namespace {

std::vector<std::filesystem::path> file_da_riprodurre(int argc, char **argv)
{
    std::vector<std::filesystem::path> file;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path percorso(argv[i]);
        if (!std::filesystem::is_directory(percorso)) {
            file.push_back(percorso);
            continue;
        }
        std::vector<std::filesystem::path> nellaCartella;
        for (const auto &voce : std::filesystem::directory_iterator(percorso))
            if (voce.is_regular_file())
                nellaCartella.push_back(voce.path());
        std::sort(nellaCartella.begin(), nellaCartella.end());
        file.insert(file.end(), nellaCartella.begin(), nellaCartella.end());
    }
    return file;
}

} // namespace

int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    const std::vector<std::filesystem::path> file = file_da_riprodurre(argc, argv);
    if (file.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    for (const std::filesystem::path &percorso : file) {
        std::ifstream ingresso(percorso, std::ios::binary);
        if (!ingresso) {
            std::fprintf(stderr, "cannot read %s\n", percorso.c_str());
            return 1;
        }
        const std::vector<char> byte{std::istreambuf_iterator<char>(ingresso), std::istreambuf_iterator<char>()};
        // A failed check aborts inside the entry point, naming the input last printed.
        std::fprintf(stderr, "%s (%zu bytes)\n", percorso.c_str(), byte.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(byte.data()), byte.size());
    }
    std::printf("%zu inputs replayed, none failed\n", file.size());
    return 0;
}
