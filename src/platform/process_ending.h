#pragma once
// How the fatal error box ends the process. The default ends it at once; tests
// replace it with one that throws, so that they keep their process.
#include <stdexcept>

namespace vx {

class ProcessEnding {
public:
    virtual ~ProcessEnding() = default;
    // Must not return.
    [[noreturn]] virtual void end(int status) = 0;
};

class ImmediateEnding : public ProcessEnding {
public:
    [[noreturn]] void end(int status) override;
};

// Thrown by ThrowingEnding instead of ending the process.
struct ProcessEnded : std::runtime_error {
    explicit ProcessEnded(int s) : std::runtime_error("process ended"), status(s) {}
    int status;
};

class ThrowingEnding : public ProcessEnding {
public:
    [[noreturn]] void end(int status) override { throw ProcessEnded(status); }
};

}  // namespace vx
