// Command line and pass driver: reads the options, derives the input and output
// names from the file argument, opens the files in their order and runs the
// passes; with -r it walks the object tree, children before parents, and hands
// each object's passes and files to a few worker threads (workers.cpp), and with
// --main it writes the program's main file.
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "driver/workers.h"
#include "spinxlat.h"

namespace fs = std::filesystem;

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

// `src` comes with its encoding known: OpenSource checks it as it reads the file.
static void ResetTranslation(Translation& t, Source&& src, std::string_view objectName) {
    t = Translation();
    t.src = std::move(src);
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
    Source src;
    src.bytes.assign(bytes);
    src.unicode = CheckForUnicode(src);
    ResetTranslation(*t, std::move(src), objectName);
    ProcessObjects(*t);
    Out h, c;
    HeaderPasses(*t, h);
    SourcePasses(*t, c);
    header = WithoutSplices(h.text);
    source = WithoutSplices(c.text);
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
static FILE* OpenOutput(const std::string& path, std::string& messages) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) messages += Message("Can't open %s\n", path);
    return f;
}

static bool WriteOutput(const std::string& path, const Out& out, std::string& messages, FILE* f) {
    std::string text = WithoutSplices(out.text);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) messages += Message("Can't write %s\n", path);
    return ok;
}

static const char kHelp[] =
    "usage: spinxlat [options] file[.ext]\n"
    "Translates one Spin object into C++: reads the file named, or the name with\n"
    ".spin when there is no such file, and writes file.h and file.cpp beside it\n"
    "(file: the name less a final .spin, else less its last extension).\n"
    "\n"
    "Objects and outputs (docs/command-line.md):\n"
    "  -L DIR        look for used objects in DIR after the source's folder\n"
    "                (repeatable; the folders are tried in order)\n"
    "  -o DIR        write the outputs into DIR (created when missing)\n"
    "  -r            translate the used objects too, each once, children first,\n"
    "                and print a line for each object written\n"
    "\n"
    "Whole programs (docs/programs.md):\n"
    "  --main        also write file_main.cpp, whose main() runs the first PUB\n"
    "                method in cog 0 as the chip does at boot\n"
    "  --host-io     serial terminal objects (FullDuplexSerial, FullDuplexSerialPlus,\n"
    "                Parallax Serial Terminal) use the runtime's console stand-ins;\n"
    "                on by default with --main\n"
    "  --no-host-io  translate those objects like any other\n"
    "  --serial-drivers  the same, said for --main: those objects' own drivers\n"
    "                run, and the program's serial line shows on the console\n"
    "                (docs/pins.md)\n"
    "\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n"
    "\n"
    "Exit status 0 after a complete translation, 1 after an error message or\n"
    "when -r met a used object found nowhere (docs/command-line.md).\n"
    "The guide is README.md; the pages of docs/ describe the translation, the\n"
    "runtime and what differs from the chip (docs/limits.md).\n";

int RunCommandLine(const std::vector<std::string>& args, std::string& messages) {
    std::string warnings;
    return RunCommandLine(args, messages, warnings);
}

// What the command line asks for.
struct Options {
    std::vector<std::string> libraryDirs;  // -L, in order
    std::string outDir;                    // -o; empty: beside each input
    bool tree = false;                     // -r
    bool main = false;                     // --main
    int hostIo = -1;                       // --host-io 1, --no-host-io or --serial-drivers 0, -1: as --main
    std::string file;
};

// Options stand before the one file name; "-L DIR" and "-LDIR" alike.
static bool ParseOptions(const std::vector<std::string>& args, Options& o) {
    size_t i = 0;
    for (; i < args.size() && args[i].size() > 1 && args[i][0] == '-'; ++i) {
        const std::string& a = args[i];
        if (a == "-r") {
            o.tree = true;
        } else if (a == "--main") {
            o.main = true;
        } else if (a == "--host-io" || a == "--no-host-io" || a == "--serial-drivers") {
            o.hostIo = a == "--host-io";
        } else if (a.compare(0, 2, "-L") == 0 || a.compare(0, 2, "-o") == 0) {
            std::string value = a.substr(2);
            if (value.empty()) {
                if (++i == args.size()) return false;
                value = args[i];
            }
            if (value.empty()) return false;
            if (a[1] == 'L') o.libraryDirs.push_back(value);
            else o.outDir = value;
        } else {
            return false;
        }
    }
    if (i + 1 != args.size()) return false;
    o.file = args[i];
    return true;
}

// One object read and registered, waiting to be written: its translation and
// the path its outputs take, less ".h" / ".cpp".
struct Pending {
    std::unique_ptr<Translation> t;
    std::string outBase;
    std::string key;  // the source's path made canonical: each object once
    size_t next = 0;  // the next used object to visit
};

// Reads the source at `path` and runs the object-registration pass; false (and
// the message) when it cannot be read.
static bool LoadObject(const Options& o, SourceCache& sources, const std::string& path,
                       const std::string& objectName, Pending& p, std::string& messages) {
    if (p.key.empty()) p.key = SourceKey(path);
    Source src;
    if (!OpenSource(&sources, p.key, path, false, src)) {
        messages += Message("Can't open %s\n", path);
        return false;
    }
    p.t = std::make_unique<Translation>();
    Translation& t = *p.t;
    ResetTranslation(t, std::move(src), objectName);
    t.sources = &sources;
    t.inputPath = path;
    // Used objects' files are looked for beside the source, then in the libraries.
    size_t base = path.find_last_of("/\\");
    t.dir = base != std::string::npos ? path.substr(0, base + 1) : std::string(".");
    t.libraryDirs = o.libraryDirs;
    t.hostIo = o.hostIo < 0 ? o.main : o.hostIo == 1;
    ProcessObjects(t);
    return true;
}

// Writes both outputs of one object, header first.
static int WriteObject(Translation& t, const std::string& outBase, std::string& messages) {
    std::string headerPath = outBase + ".h";
    FILE* hf = OpenOutput(headerPath, messages);
    if (!hf) return 1;
    Out header;
    HeaderPasses(t, header);
    if (!WriteOutput(headerPath, header, messages, hf)) return 1;

    std::string sourcePath = outBase + ".cpp";
    FILE* cf = OpenOutput(sourcePath, messages);
    if (!cf) return 1;
    Out source;
    SourcePasses(t, source);
    if (!WriteOutput(sourcePath, source, messages, cf)) return 1;
    return 0;
}

// Where a used object's outputs go: beside its source, or under -o at the path
// its include names from the user's output folder ("sub/x" is DIR/sub/x.h from
// the top), which mirrors the sources' folders; one found in a -L folder at
// that path under DIR, which the -iquote folder DIR reaches from anywhere.
static std::string UsedOutBase(const Options& o, const std::string& userBase, const ObjectLookup& found) {
    if (o.outDir.empty()) return ObjectOutputName(found.path);
    fs::path from = found.library ? fs::path(o.outDir) : fs::path(userBase).parent_path();
    return (from / found.file).lexically_normal().string();
}

// An object already written at `written` that this use names at `wanted`: the
// user's include takes the written header's path from the user's folder.
static void IncludeWritten(Translation& user, const std::string& userBase, const ObjectLookup& found,
                           const std::string& wanted, const std::string& written) {
    if (wanted == written) return;
    fs::path header = fs::path(written + ".h").lexically_relative(fs::path(userBase).parent_path());
    user.includeOf[found.file] = header.generic_string();
}

static bool MakeFolderFor(const std::string& outBase, std::string& messages) {
    fs::path folder = fs::path(outBase).parent_path();
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (!ec) return true;
    messages += Message("Can't open %s\n", folder.string());
    return false;
}

// The chain of objects that leads back to `key`: "a.spin -> b.spin -> a.spin".
static std::string CycleText(const std::vector<Pending>& stack, const std::string& key, const std::string& path) {
    std::string text;
    bool in = false;
    for (const Pending& p : stack) {
        in = in || p.key == key;
        if (in) text += p.t->inputPath + " -> ";
    }
    return text + path;
}

// One object's write, handed to a worker: what the walk printed before it, then
// what the write printed. The walk reads a written step only after the workers
// have ended.
struct WriteStep {
    std::string walkMessages, walkWarnings;  // the walk's, before this write
    std::unique_ptr<Translation> t;          // let go after the write, but the top's
    std::string outBase, messages, warnings;
    bool top = false;
    bool failed = false;
    bool errors = false;  // written, with errors reported: the run's status is 1
    std::exception_ptr thrown;  // raised again where the walk met it
};

// The walk's state: the writes in the walk's order and the text since the last.
struct TreeRun {
    std::deque<WriteStep> steps;  // a deque: a worker's step stays where it is
    std::string messages, warnings;
    std::atomic<bool> failed{false};  // a write failed: start no new one
    Workers workers;
};

static void RunWrite(const Options& o, WriteStep& s, std::atomic<bool>& failed) {
    if (failed.load()) return;  // the run's text ends at the earlier failure
    try {
        s.failed = WriteObject(*s.t, s.outBase, s.messages) != 0;
        s.errors = s.t->errors;
    } catch (...) {
        s.thrown = std::current_exception();
        s.failed = true;
    }
    s.warnings = std::move(s.t->warnings);
    if (s.failed) failed.store(true);
    else if (o.tree) s.messages += s.t->inputPath + " -> " + s.outBase + ".h, " + s.outBase + ".cpp\n";
    if (!s.top) s.t.reset();
}

// Waits for the writes and prints the run's text in the walk's order, up to
// and with the first failed write (where a run one object at a time stops).
static int FinishTree(TreeRun& run, int status, std::unique_ptr<Translation>& top, std::string& messages,
                      std::string& warnings) {
    FinishJobs(run.workers);
    for (WriteStep& s : run.steps) {
        messages += s.walkMessages + s.messages;
        warnings += s.walkWarnings + s.warnings;
        if (s.thrown) std::rethrow_exception(s.thrown);
        if (s.failed) return 1;
        if (s.errors) status = 1;
        if (s.top) {
            top = std::move(s.t);
            top->sources = nullptr;  // the run's sources end with this walk
        }
    }
    messages += run.messages;
    warnings += run.warnings;
    return status;
}

// Hands the object on top of the stack to a worker; its folder is made here,
// on the walk, in the walk's order. False when the folder cannot be made.
static bool StartWrite(const Options& o, TreeRun& run, Pending& p, bool top) {
    if (!MakeFolderFor(p.outBase, run.messages)) {
        run.warnings += p.t->warnings;
        return false;
    }
    WriteStep& s = run.steps.emplace_back();
    s.walkMessages = std::move(run.messages);
    s.walkWarnings = std::move(run.warnings);
    run.messages.clear();
    run.warnings.clear();
    s.t = std::move(p.t);
    s.outBase = p.outBase;
    s.top = top;
    RunJob(run.workers, [&o, &s, &run] { RunWrite(o, s, run.failed); }, top);
    return true;
}

// Translates the top object and, with -r, every object it uses (depth first,
// each written after the objects it uses); `top` gets the top object's
// translation. The walk runs here; the writes run on workers, each over its
// own translation, and their text is put back in the walk's order.
static int TranslateTree(const Options& o, const std::string& path, const std::string& topBase,
                         std::unique_ptr<Translation>& top, std::string& messages, std::string& warnings) {
    SourceCache sources;
    sources.keep = o.tree;  // the used objects are translated too: their tables wait
    std::vector<Pending> stack(1);
    stack[0].outBase = topBase;
    if (!LoadObject(o, sources, path, topBase, stack[0], messages)) return 1;
    TreeRun run;
    run.workers.count = o.tree ? WriteWorkerCount() : 1;
    std::unordered_map<std::string, int> state{{stack[0].key, 1}};  // 1 open, 2 written
    std::unordered_map<std::string, std::string> outputs{{topBase, path}};  // output base -> source
    std::unordered_map<std::string, std::string> writtenAt;                 // source key -> output base
    int status = 0;
    while (!stack.empty()) {
        if (run.failed.load()) return FinishTree(run, 1, top, messages, warnings);
        Pending& p = stack.back();
        if (o.tree && p.next < p.t->used.size()) {
            const UsedObject& use = p.t->used[p.next++];
            const ObjectLookup& found = use.found;
            if (found.standIn) continue;
            if (found.path.empty()) {
                status = 1;  // the warning says which
                continue;
            }
            Pending child;
            child.key = SourceKey(found.path);
            child.outBase = UsedOutBase(o, p.outBase, found);
            int& seen = state[child.key];
            if (seen == 2) {
                auto at = writtenAt.find(child.key);
                if (at != writtenAt.end()) IncludeWritten(*p.t, p.outBase, found, child.outBase, at->second);
                continue;
            }
            if (seen == 1) {
                run.messages += "Object cycle: " + CycleText(stack, child.key, found.path) + "\n";
                for (const Pending& q : stack) run.warnings += q.t->warnings;
                return FinishTree(run, 1, top, messages, warnings);
            }
            // Two sources that one include name stands for cannot both be written.
            auto [owner, fresh] = outputs.emplace(child.outBase, found.path);
            if (!fresh) {
                p.t->line = use.line;
                AddWarning(*p.t, "object \"" + use.written + "\" is " + found.path + ", but " + child.outBase +
                                     ".h is written from " + owner->second);
                status = 1;
                seen = 2;
                continue;
            }
            seen = 1;
            if (!LoadObject(o, sources, found.path, child.outBase, child, run.messages)) {
                status = 1;
                seen = 2;
                continue;
            }
            stack.push_back(std::move(child));
            continue;
        }
        if (!StartWrite(o, run, p, stack.size() == 1)) return FinishTree(run, 1, top, messages, warnings);
        state[p.key] = 2;
        writtenAt[p.key] = p.outBase;
        stack.pop_back();
    }
    return FinishTree(run, status, top, messages, warnings);
}

// The file a command-line name stands for, by the rule of an OBJ entry's name:
// as written when that is a file, else with ".spin" appended. When neither is,
// the one named in the message: the name with ".spin" when its last component
// has no ".", else as written.
static std::string InputPath(const std::string& name) {
    std::vector<std::string> candidates = SpinFileCandidates(name);
    std::error_code ec;
    for (const std::string& c : candidates)
        if (fs::is_regular_file(c, ec)) return c;
    size_t base = name.find_last_of("/\\");
    bool dotted = name.find('.', base == std::string::npos ? 0 : base + 1) != std::string::npos;
    return dotted ? name : candidates.back();
}

// <objectName>_main.cpp, the program's main.
static int WriteMainFile(Translation& t, const std::string& objectName, std::string& messages) {
    std::string mainPath = objectName + "_main.cpp";
    FILE* f = OpenOutput(mainPath, messages);
    if (!f) return 1;
    Out text;
    ProgramMain(t, objectName, text);
    return WriteOutput(mainPath, text, messages, f) ? 0 : 1;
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
    Options o;
    if (!ParseOptions(args, o)) {
        messages += "usage: file[.ext]\n";
        return 1;
    }
    std::string path = InputPath(o.file);
    std::string objectName = ObjectOutputName(path);
    // The folder is made when the first output is written.
    size_t base = objectName.find_last_of("/\\");
    base = base == std::string::npos ? 0 : base + 1;
    if (!o.outDir.empty()) objectName = (fs::path(o.outDir) / objectName.substr(base)).string();
    std::unique_ptr<Translation> top;
    int status = TranslateTree(o, path, objectName, top, messages, warnings);
    if (top && o.main && WriteMainFile(*top, objectName, messages)) status = 1;
    return status;
}
