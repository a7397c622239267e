#include "writer/writer_connection.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vx::writer {

using namespace css;
using css::uno::Reference;

namespace {

namespace fs = std::filesystem;

const std::string kProgramFolder = VX_LIBREOFFICE_PROGRAM;

// The local UNO context that the bridge runs in. It is bootstrapped from
// LibreOffice's own fundamentalrc (URE_BOOTSTRAP), which gives the types and
// services a client needs without starting an office.
Reference<uno::XComponentContext> localContext()
{
    // Kept for the life of the process, like the session that uses it.
    static auto* context = new Reference<uno::XComponentContext>([] {
        setenv("URE_BOOTSTRAP", ("vnd.sun.star.pathname:" + kProgramFolder + "/fundamentalrc").c_str(), 0);
        return cppu::defaultBootstrap_InitialComponentContext();
    }());
    return *context;
}

std::vector<std::string> commandLineOf(const fs::path& process)
{
    std::ifstream in(process / "cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t end = all.find('\0', at);
        arguments.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return arguments;
}

// A running office of this user: its process and the user profile it runs
// with ("-env:UserInstallation=...", empty for the default profile).
struct RunningOffice {
    bool found = false;
    std::string profileArgument;
};

RunningOffice findRunningOffice()
{
    RunningOffice office;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        struct stat info {};
        if (stat(entry.path().c_str(), &info) != 0 || info.st_uid != getuid())
            continue;
        std::ifstream comm(entry.path() / "comm");
        std::string command;
        std::getline(comm, command);
        if (command != "soffice.bin")
            continue;
        office.found = true;
        for (const std::string& argument : commandLineOf(entry.path()))
            if (argument.rfind("-env:UserInstallation=", 0) == 0)
                office.profileArgument = argument;
        return office;
    }
    return office;
}

// Asks the running office to accept on our pipe: a second soffice with the
// same profile hands its options to the running one and ends. --nodefault
// keeps the running office from opening its Start Center for the request.
void askToAccept(const RunningOffice& office)
{
    const std::string soffice = kProgramFolder + "/soffice";
    const std::string accept = "--accept=pipe,name=" + Pipe_Name() + ";urp;";
    std::vector<std::string> arguments{soffice};
    if (!office.profileArgument.empty())
        arguments.push_back(office.profileArgument);
    arguments.push_back("--nodefault");
    arguments.push_back(accept);
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, soffice.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return;
    int status = 0;
    waitpid(pid, &status, 0);
}

Reference<frame::XDesktop2> resolve()
{
    try {
        Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(localContext());
        const std::string url = "uno:pipe,name=" + Pipe_Name() + ";urp;StarOffice.ComponentContext";
        Reference<uno::XComponentContext> remote(
            resolver->resolve(rtl::OUString::createFromAscii(url.c_str())), uno::UNO_QUERY_THROW);
        return frame::Desktop::create(remote);
    } catch (const uno::Exception&) {
        // Nobody on the pipe (NoConnectException), or an office that cannot
        // set the bridge up: either way, no Writer to talk to.
        return {};
    }
}

}  // namespace

std::string Pipe_Name()
{
    if (const char* name = std::getenv("VERBATRIX_WRITER_PIPE"); name && *name)
        return name;
    return "verbatrix-" + std::to_string(getuid());
}

bool LibreOffice_Installed()
{
    std::error_code ec;
    return fs::exists(kProgramFolder + "/soffice", ec) && fs::exists(kProgramFolder + "/fundamentalrc", ec);
}

Reference<frame::XDesktop2> WriterConnection::desktop()
{
    if (!desktop_.is())
        desktop_ = connect();
    return desktop_;
}

Reference<frame::XDesktop2> WriterConnection::connect()
{
    if (Reference<frame::XDesktop2> desktop = resolve(); desktop.is())
        return desktop;
    const RunningOffice office = findRunningOffice();
    if (!office.found)
        return {};
    askToAccept(office);
    // The running office opens the pipe soon after the second process ends.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (Reference<frame::XDesktop2> desktop = resolve(); desktop.is())
            return desktop;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

}  // namespace vx::writer
