#pragma once

#include "drive/Session.h"

#include <optional>
#include <string>
#include <string_view>

namespace Drive {

// Carries out the commands of quillmere-drive, which docs/drive.md lists, on a session.
class Interpreter {
public:
    explicit Interpreter(Session& session) : _session(session) {}

    // The answer to one line, as one line of JSON. A blank line or a comment has none.
    std::optional<std::string> Execute(std::string_view line);
    bool AnyFailed() const { return _anyFailed; }

private:
    Session& _session;
    bool _anyFailed = false;
};

} // namespace Drive
