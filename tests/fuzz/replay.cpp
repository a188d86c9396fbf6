// Replays saved fuzz inputs in the normal build: every file of the folders (and
// every file) named on the command line goes through the fuzz input once. A
// crash or sanitizer report fails the CTest test; files named *.md are notes.
// Built with SPINXLAT_REPLAY_COG, it replays cog images through the emulated
// cog's input instead (cog_fuzz.cpp).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef SPINXLAT_REPLAY_COG
void CogFuzzOne(const std::uint8_t* data, std::size_t size);
#define FuzzOneInput CogFuzzOne
#else
#include "fuzz_one.h"
#endif

namespace fs = std::filesystem;

static bool IsInput(const fs::path& p) {
    std::string name = p.filename().string();
    return fs::is_regular_file(p) && !name.empty() && name[0] != '.' && p.extension() != ".md";
}

static void Collect(const fs::path& arg, std::vector<fs::path>& files) {
    if (fs::is_directory(arg)) {
        for (const auto& e : fs::recursive_directory_iterator(arg))
            if (IsInput(e.path())) files.push_back(e.path());
    } else if (IsInput(arg)) {
        files.push_back(arg);
    }
}

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::printf("replay: %s does not exist\n", argv[i]);
            return 1;
        }
        Collect(argv[i], files);
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("replay %s (%zu bytes)\n", f.string().c_str(), bytes.size());
        std::fflush(stdout);
        FuzzOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    return files.empty() ? 1 : 0;
}
