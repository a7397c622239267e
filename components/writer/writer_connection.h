#pragma once
// The link to a running LibreOffice: a UNO bridge over a named pipe whose
// name belongs to this user, never a TCP port. A running office that does
// not accept on the pipe yet is asked to (see askToAccept).
#include <com/sun/star/frame/XDesktop2.hpp>

#include <string>

namespace vx::writer {

// The pipe Verbatrix and Writer meet on: VERBATRIX_WRITER_PIPE when set,
// else "verbatrix-" and the user's id.
std::string Pipe_Name();

// LibreOffice's program folder holds an office to talk to.
bool LibreOffice_Installed();

class WriterConnection {
public:
    // The office's desktop; an empty reference when no office runs for this
    // user (or it does not answer on the pipe even when asked to accept).
    css::uno::Reference<css::frame::XDesktop2> desktop();
    // Forgets the bridge after a failed call, so that the next use connects
    // again.
    void drop() { desktop_.clear(); }

private:
    css::uno::Reference<css::frame::XDesktop2> connect();

    css::uno::Reference<css::frame::XDesktop2> desktop_;
};

}  // namespace vx::writer
