// The page's files. sw.js and the HTML are checked on every load (no-cache),
// so a new version is found; a name with a hash in it never changes and may
// be kept for a year.
#include "server/page_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include <httplib.h>

namespace fs = std::filesystem;

namespace {

// Looks at the last ending only and minds its case: app.js.br counts as .br, and INDEX.HTML falls
// through to the general binary type.
const char* TypeOf(const std::string& path)
{
    static const std::pair<const char*, const char*> types[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},   {".wasm", "application/wasm"},
        {".data", "application/octet-stream"}, {".png", "image/png"},
        {".svg", "image/svg+xml"},             {".ico", "image/x-icon"},
        {".json", "application/json"},         {".webmanifest", "application/manifest+json"},
        {".txt", "text/plain; charset=utf-8"},
    };
    const std::string extension = fs::path(path).extension().string();
    for (const auto& [ending, type] : types) {
        if (extension == ending)
            return type;
    }
    return "application/octet-stream";
}

bool Hashed(const std::string& path)
{
    static const std::regex hashed(R"([.-][0-9a-f]{8,}\.[a-z0-9]+$)");
    return std::regex_search(fs::path(path).filename().string(), hashed);
}

bool ReadWhole(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The coding must stand as a whole word: "gzip, deflate, br" matches both gzip and br, but x-gzip
// does not match gzip.
bool Accepts(const httplib::Request& request, const char* coding)
{
    const std::string accepted = request.get_header_value("Accept-Encoding");
    return std::regex_search(accepted, std::regex(std::string("(^|[ ,])") + coding + "($|[ ,;])"));
}

// What cpp-httplib compresses on its own when the browser takes it.
bool CompressedByLibrary(const std::string& type)
{
    return type.rfind("text/", 0) == 0 || type == "image/svg+xml" || type.rfind("application/json", 0) == 0 ||
           type.rfind("application/javascript", 0) == 0 || type.rfind("application/xml", 0) == 0;
}

}  // namespace

// Returns the real path of a regular file under root, or an empty string for anything else. root
// must itself be canonical and without a closing slash, or the comparison at the end fails.
std::string PageFilePath(const std::string& root, const std::string& requestPath)
{
    if (requestPath.empty() || requestPath[0] != '/' || requestPath.find('\0') != std::string::npos)
        return "";
    // "/" becomes index.html and "/help/" becomes help/index.html; "/help" gets no such addition,
    // so a folder of that name is not served.
    std::string relative = requestPath.substr(1);
    if (relative.empty() || relative.back() == '/')
        relative += "index.html";
    for (const auto& part : fs::path(relative)) {
        if (part == ".." || part == ".")
            return "";
    }
    std::error_code ec;
    const fs::path real = fs::canonical(fs::path(root) / relative, ec);
    if (ec || !fs::is_regular_file(real, ec))
        return "";
    const std::string text = real.string();
    // Needed besides the test for dots: canonical follows links, which may lead out of root, and a
    // path starting with two slashes makes relative absolute, so that root is dropped. The added
    // slash keeps /srv/page from matching /srv/page-old.
    if (text.compare(0, root.size() + 1, root + "/") != 0)
        return "";
    return text;
}

PageFiles::PageFiles(const std::string& folder)
{
    std::error_code ec;
    // A folder that does not resolve leaves root_ empty, and Serve then returns false for every
    // request.
    root_ = folder.empty() ? "" : fs::canonical(folder, ec).string();
}

bool PageFiles::Serve(const httplib::Request& request, httplib::Response& response) const
{
    const std::string path = root_.empty() ? "" : PageFilePath(root_, request.path);
    if (path.empty())
        return false;
    std::string chosen = path;
    // A precompressed sibling (FILE.br, FILE.gz, written by the build) when
    // the browser takes it; else text (HTML, scripts, JSON) is compressed by
    // the HTTP library as it is sent.
    bool precompressed = false;
    for (const auto& [coding, ending] : {std::pair{"br", ".br"}, std::pair{"gzip", ".gz"}}) {
        const std::string sibling = PageFilePath(root_, request.path + (request.path.back() == '/' ? "index.html" : "") + ending);
        if (!sibling.empty() && Accepts(request, coding)) {
            chosen = sibling;
            precompressed = true;
            response.set_header("Content-Encoding", coding);
            break;
        }
    }
    struct stat info {};
    stat(chosen.c_str(), &info);
    const std::string tag = "\"" + std::to_string(info.st_size) + "-" + std::to_string(info.st_mtim.tv_sec) + "." +
                            std::to_string(info.st_mtim.tv_nsec) + "\"";
    response.set_header("ETag", tag);
    response.set_header("Vary", "Accept-Encoding");
    response.set_header("Cache-Control", Hashed(path) ? "public, max-age=31536000, immutable" : "no-cache");
    response.set_header("X-Content-Type-Options", "nosniff");
    if (request.get_header_value("If-None-Match") == tag) {
        response.status = 304;
        return true;
    }
    auto bytes = std::make_shared<std::string>();
    if (!ReadWhole(chosen, *bytes))
        return false;
    if (!precompressed || !CompressedByLibrary(TypeOf(path))) {
        response.set_content(std::move(*bytes), TypeOf(path));
        return true;
    }
    // The library would compress text once more: a body of known length
    // from a provider it sends as it is.
    const size_t length = bytes->size();
    response.set_content_provider(length, TypeOf(path), [bytes](size_t offset, size_t size, httplib::DataSink& sink) {
        return sink.write(bytes->data() + offset, size);
    });
    return true;
}
