// Command line and pass driver: derives the input and output names from the one
// argument, opens the files in their order and runs the passes.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "spinxlat.h"

std::string ObjectIdentifier(std::string_view objectName) {
    size_t slash = objectName.find_last_of("/\\");
    std::string id(slash == std::string_view::npos ? objectName : objectName.substr(slash + 1));
    for (char& c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) c = '_';
    }
    if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id.insert(id.begin(), '_');
    return id;
}

static void ResetTranslation(Translation& t, std::string_view bytes, std::string_view objectName) {
    t = Translation();
    t.src.bytes.assign(bytes);
    t.src.unicode = CheckForUnicode(t.src);
    t.name = ObjectIdentifier(objectName);
}

static void HeaderPasses(Translation& t, Out& out) {
    OpenHeader(t, out);
    ProcessConstants(t, t.name.c_str(), out);
    ProcessVars(t, t.name.c_str(), out, 1);
    CloseHeader(t, out);
}

static void SourcePasses(Translation& t, Out& out) {
    GenerateIncludes(t, out);
    ProcessConstants(t, nullptr, out);
    ProcessVars(t, t.name.c_str(), out, 0);
    ProcessDats(t, out);
    ProcessPubs(t, t.name.c_str(), out);
}

void TranslateSource(std::string_view bytes, std::string_view objectName, std::string& header,
                     std::string& source) {
    auto t = std::make_unique<Translation>();
    ResetTranslation(*t, bytes, objectName);
    ProcessObjects(*t);
    Out h, c;
    HeaderPasses(*t, h);
    SourcePasses(*t, c);
    header = std::move(h.text);
    source = std::move(c.text);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

static std::string Message(const char* fmt, const std::string& path) {
    Out m;
    Writef(m, fmt, path.c_str());
    return m.text;
}

// Writes one output file; on failure appends the message and returns false.
// A file that cannot be created is "Can't open"; a failed write or close is
// "Can't write", so a run never reports success over a lost output.
static bool WriteOutput(const std::string& path, const Out& out, std::string& messages, FILE* f) {
    bool ok = std::fwrite(out.text.data(), 1, out.text.size(), f) == out.text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) messages += Message("Can't write %s\n", path);
    return ok;
}

static const char kHelp[] =
    "usage: spinxlat file[.ext]\n"
    "Translates one Spin object into C++: reads file.ext, or file.spin when the\n"
    "name has no extension, and writes file.h and file.cpp beside it.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status 0 after a complete translation, 1 after an error message.\n";

int RunCommandLine(const std::vector<std::string>& args, std::string& messages) {
    std::string warnings;
    return RunCommandLine(args, messages, warnings);
}

// Runs the passes of one translation and writes both outputs.
static int TranslateFile(Translation& t, const std::string& objectName, std::string& messages) {
    ProcessObjects(t);

    std::string headerPath = objectName + ".h";
    FILE* hf = std::fopen(headerPath.c_str(), "w");
    if (!hf) {
        messages += Message("Can't open %s\n", headerPath);
        return 1;
    }
    Out header;
    HeaderPasses(t, header);
    if (!WriteOutput(headerPath, header, messages, hf)) return 1;

    std::string sourcePath = objectName + ".cpp";
    FILE* cf = std::fopen(sourcePath.c_str(), "w");
    if (!cf) {
        messages += Message("Can't open %s\n", sourcePath);
        return 1;
    }
    Out source;
    SourcePasses(t, source);
    if (!WriteOutput(sourcePath, source, messages, cf)) return 1;
    return 0;
}

int RunCommandLine(const std::vector<std::string>& args, std::string& messages, std::string& warnings) {
    if (args.size() == 1 && args[0] == "--help") {
        messages += kHelp;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        messages += "spinxlat " SPINXLAT_VERSION "\n";
        return 0;
    }
    if (args.size() != 1) {
        messages += "usage: file[.ext]\n";
        return 1;
    }
    std::string path = args[0];
    // The extension is looked for in the last path component only.
    size_t base = path.find_last_of("/\\");
    base = base == std::string::npos ? 0 : base + 1;
    size_t cut = path.find('.', base);
    if (cut == std::string::npos) {
        cut = path.size();
        path += ".spin";
    }
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        messages += Message("Can't open %s\n", path);
        return 1;
    }
    std::string objectName = path.substr(0, cut);
    auto t = std::make_unique<Translation>();
    ResetTranslation(*t, bytes, objectName);
    std::string().swap(bytes);  // the translation holds its copy: not the source twice
    t->inputPath = path;
    // Used objects' files are looked for beside the source.
    t->dir = base > 0 ? path.substr(0, base) : std::string(".");
    int status = TranslateFile(*t, objectName, messages);
    warnings += t->warnings;
    return status;
}
