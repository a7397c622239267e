/*
 * Runs one headless LibreOffice process per test run, shared through instance(), and gives tests
 * document loading, text, search, selection and closing over UNO. If soffice or the Writer library
 * is absent, the constructor records a reason in unavailable_ and starts nothing. Otherwise
 * start() makes a temporary folder with its own HOME and user profile, spawns soffice in a new
 * process group listening on a pipe named after the test process, and polls until the desktop
 * answers. stop(), run by the destructor, terminates the desktop, waits, kills the group if
 * needed, and deletes the folder. The document calls need a connected desktop_.
 */
#include "writer/headless_writer.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XSearchable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <osl/file.hxx>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The parent's environment is read to build the child's in start().
extern char** environ;

namespace vx::test {

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace fs = std::filesystem;

// Conversions between UNO strings and std::string, both using UTF-8.
std::string utf8(const rtl::OUString& text) { return rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8).getStr(); }

rtl::OUString ouString(const std::string& utf8) { return rtl::OStringToOUString(utf8.c_str(), RTL_TEXTENCODING_UTF8); }

namespace {

const std::string kProgram = VX_LIBREOFFICE_PROGRAM;

bool installed()
{
    std::error_code ec;
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    return fs::exists(kProgram + "/soffice", ec) && fs::exists(kProgram + "/libswlo.so", ec);
}

Reference<frame::XDesktop2> connect(const std::string& pipe)
{
    // The last argument 0 keeps any URE_BOOTSTRAP already set. Otherwise bootstrap is pointed at
    // fundamentalrc in the compiled-in program folder.
    setenv("URE_BOOTSTRAP", ("vnd.sun.star.pathname:" + kProgram + "/fundamentalrc").c_str(), 0);
    // The local context is created on the first call and never deleted, and every later connect()
    // reuses it.
    static auto* local = new Reference<uno::XComponentContext>(cppu::defaultBootstrap_InitialComponentContext());
    try {
        Reference<uno::XComponentContext> remote(
            bridge::UnoUrlResolver::create(*local)->resolve(ouString("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext")),
            UNO_QUERY_THROW);
        return frame::Desktop::create(remote);
    } catch (const connection::NoConnectException&) {
        return {};
    }
}

}  // namespace

HeadlessWriter& HeadlessWriter::instance()
{
    static HeadlessWriter writer;
    return writer;
}

HeadlessWriter::HeadlessWriter()
{
    if (!installed()) {
        unavailable_ = "LibreOffice Writer is not installed here: the Writer tests are skipped.";
        return;
    }
    start();
}

HeadlessWriter::~HeadlessWriter() { stop(); }

void HeadlessWriter::start()
{
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
    char pattern[] = "/tmp/vx-writer-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot make the Writer test folder");
    folder_ = pattern;
    fs::create_directories(folder_ + "/home");
    // The pipe name carries the process id so separate runs get separate pipes. It is exported,
    // overwriting any earlier value.
    const std::string pipe = "vxtest-" + std::to_string(getpid());
    setenv("VERBATRIX_WRITER_PIPE", pipe.c_str(), 1);

    std::vector<std::string> arguments = {kProgram + "/soffice", "--headless", "--norestore", "--nologo",
                                          "--nodefault", "--nolockcheck",
                                          "-env:UserInstallation=file://" + folder_ + "/profile",
                                          "--accept=pipe,name=" + pipe + ";urp;"};
    std::vector<char*> argv;
    // argv points into the strings in arguments, so arguments must not change before posix_spawn.
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // HOME is replaced with the temporary folder and every other variable is copied unchanged.
    std::vector<std::string> environment = {"HOME=" + folder_ + "/home"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("HOME=", 0) != 0)
            environment.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Process group 0 makes the child the leader of a new group whose id is its own pid, which
    // lets stop() signal the whole group with kill(-group_).
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        throw std::runtime_error("cannot start soffice");
    group_ = pid;
    // A new profile takes Writer a few seconds to set up.
    for (int attempt = 0; attempt < 600 && !desktop_.is(); ++attempt) {
        desktop_ = connect(pipe);
        if (!desktop_.is())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!desktop_.is())
        throw std::runtime_error("the headless Writer does not answer on its pipe");
}

void HeadlessWriter::stop()
{
    // group_ is 0 when nothing was started or stop() already ran, so the destructor after a stop
    // does nothing.
    if (group_ == 0)
        return;
    try {
        if (desktop_.is())
            desktop_->terminate();
    } catch (const uno::Exception&) {
        // The bridge goes down with the office: that is the end we asked for.
    }
    desktop_.clear();
    bool ended = false;
    // Polls without blocking up to 100 times at 100 ms, about ten seconds, for the child to exit.
    for (int attempt = 0; attempt < 100 && !ended; ++attempt) {
        int status = 0;
        ended = waitpid(group_, &status, WNOHANG) == group_;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!ended) {
        // A negative pid sends SIGKILL to the whole group, including any processes soffice
        // started. The blocking waitpid then reaps the child.
        kill(-group_, SIGKILL);
        waitpid(group_, nullptr, 0);
    }
    group_ = 0;
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

Reference<text::XTextDocument> HeadlessWriter::load(const std::string& path, bool readOnly)
{
    rtl::OUString url;
    osl::FileBase::getFileURLFromSystemPath(ouString(path), url);
    uno::Sequence<beans::PropertyValue> arguments(1);
    arguments.getArray()[0].Name = "ReadOnly";
    arguments.getArray()[0].Value <<= readOnly;
    Reference<frame::XComponentLoader> loader(desktop_, UNO_QUERY_THROW);
    // "_blank" opens the document in a new frame. UNO_QUERY_THROW throws if the loaded component
    // is not a text document.
    return Reference<text::XTextDocument>(loader->loadComponentFromURL(url, "_blank", 0, arguments), UNO_QUERY_THROW);
}

void HeadlessWriter::close(const Reference<text::XTextDocument>& document)
{
    Reference<util::XCloseable> closeable(document, UNO_QUERY);
    if (closeable.is())
        closeable->close(true);
}

void HeadlessWriter::closeAll()
{
    Reference<container::XEnumeration> open = desktop_->getComponents()->createEnumeration();
    // The enumeration is read to the end before anything is closed, so closing cannot change the
    // set being enumerated.
    std::vector<Reference<util::XCloseable>> all;
    while (open->hasMoreElements())
        all.emplace_back(open->nextElement(), UNO_QUERY);
    for (const auto& closeable : all)
        if (closeable.is())
            closeable->close(true);
}

std::string HeadlessWriter::text(const Reference<text::XTextDocument>& document)
{
    return utf8(document->getText()->getString());
}

Reference<text::XTextRange> HeadlessWriter::find(const Reference<text::XTextDocument>& document, const std::string& word)
{
    Reference<util::XSearchable> searchable(document, UNO_QUERY_THROW);
    Reference<util::XSearchDescriptor> descriptor = searchable->createSearchDescriptor();
    descriptor->setSearchString(ouString(word));
    // findFirst finds only the first match. When there is none, the UNO_QUERY yields an empty
    // reference.
    return Reference<text::XTextRange>(searchable->findFirst(descriptor), UNO_QUERY);
}

std::string HeadlessWriter::selection(const Reference<text::XTextDocument>& document)
{
    Reference<view::XSelectionSupplier> supplier(document->getCurrentController(), UNO_QUERY_THROW);
    Reference<container::XIndexAccess> ranges(supplier->getSelection(), UNO_QUERY);
    // An empty string results when nothing is selected or when the selection has no index access;
    // only the first range is read.
    if (!ranges.is() || ranges->getCount() == 0)
        return {};
    Reference<text::XTextRange> range(ranges->getByIndex(0), UNO_QUERY);
    return range.is() ? utf8(range->getString()) : std::string();
}

}  // namespace vx::test
