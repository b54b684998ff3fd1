// Serves the page's folder (the browser build): the right types, caching
// that suits its service worker, a precompressed sibling (.br, .gz) when
// the browser takes it, and nothing outside the folder.
#pragma once

#include <string>

namespace httplib {
struct Request;
struct Response;
}

class PageFiles {
public:
    explicit PageFiles(const std::string& folder);
    // Answers a GET or HEAD of a file; false when the path names none.
    bool Serve(const httplib::Request& request, httplib::Response& response) const;

private:
    std::string root_;   // canonical, without a trailing slash
};

// The file under `root` a request path names, or "" when it names none
// inside it (.., a symlink out, no regular file).
std::string PageFilePath(const std::string& root, const std::string& requestPath);
