// Runs a fuzz target once over kept inputs, where libFuzzer is not linked: "fuzz-NAME FOLDER_OR_FILE...".

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the fuzz target that is linked with this main.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Anything but a folder is passed on as it is, even a missing path, so that main reports it.
// Subfolders are not searched.
std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& place) {
    if (!std::filesystem::is_directory(place))
        return {place};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(place))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int n = 1; n < argc; ++n) {
        for (const auto& file : InputsIn(argv[n])) {
            std::ifstream stream(file, std::ios::binary);
            if (!stream) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
            // This iterator keeps whitespace, and the braces keep the line from being read as a
            // function declaration.
            const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
            // A target that aborts ends the whole run here, at the first finding.
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
    }
    std::printf("%d inputs ran\n", count);
    // A run without inputs fails, so an empty folder cannot pass for a success.
    return count > 0 ? 0 : 1;
}
