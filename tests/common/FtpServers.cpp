// Real FTP servers for tests: see FtpServers.h.
#include "common/FtpServers.h"

#include "TestPaths.h"
#include "common/PhpServer.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ftpservers
{
namespace
{
const char* const kVsftpd = "/usr/sbin/vsftpd";

bool WriteText(const wxString& path, const wxString& text)
{
    wxFFile file;
    return file.Open(path, "w") && file.Write(text, wxConvUTF8) && file.Close();
}

// A file that is not there reads as empty text. The check comes first because wxFFile logs an
// error when Open fails, and Log asks for files that not every server writes.
wxString ReadText(const wxString& path)
{
    wxFFile file;
    wxString text;
    if (wxFileName::FileExists(path) && file.Open(path, "r"))
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Starts the program with the arguments in a process group and a process
// namespace of their own, its output appended to the log file: vsftpd
// starts every session in a session of its own, which no signal to the
// server's group reaches, but every process of a namespace ends with its
// first. The id of the process that waits for the namespace's first
// (which the test waits for), or -1; first: that one's id, as this
// process sees it.
pid_t StartInNamespace(const std::vector<std::string>& argv, const std::string& log, pid_t& first)
{
    first = -1;
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int report[2];
    if (pipe(report) != 0)
        return -1;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
    {
        setpgid(0, 0);
        close(report[0]);
        // Nothing of the server outlives the test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that ends after prctl; a changed parent id shows
        // that it ended before. unshare leaves this process where it is and puts only its later
        // children in the new namespace, so the next fork makes the namespace's first process.
        // After exit 126 nothing was reported and first stays -1.
        if (getppid() != parent || unshare(CLONE_NEWPID) != 0)
            _exit(126);
        const pid_t server = fork();
        if (server == 0)
        {
            // The namespace's first process only reaps: vsftpd does not run
            // as a namespace's first process (it crashes when a session ends).
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(report[1]);
            const pid_t program = fork();
            if (program == 0)
            {
                const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
                if (out >= 0)
                {
                    dup2(out, 1);
                    dup2(out, 2);
                }
                const int none = open("/dev/null", O_RDONLY);
                if (none >= 0)
                    dup2(none, 0);
                execv(args[0], args.data());
                _exit(127);
            }
            // Orphaned sessions are handed to this process, so wait also returns ids other than
            // the server's and the loop goes on. When the server itself ends, or no child is left,
            // this process leaves and the kernel ends the rest of the namespace with it.
            for (;;)
            {
                int status = 0;
                const pid_t ended = wait(&status);
                if (ended == program || (ended < 0 && errno != EINTR))
                    _exit(0);
            }
        }
        // fork answered with the id as seen from outside the new namespace, which is the id the
        // test can signal; inside, the same process is number 1.
        if (server > 0 && write(report[1], &server, sizeof server) != static_cast<ssize_t>(sizeof server))
            _exit(125);
        close(report[1]);
        int status = 0;
        while (server > 0 && waitpid(server, &status, 0) < 0 && errno == EINTR)
        {
        }
        _exit(server > 0 ? 0 : 124);
    }
    // With this copy of the writing end open, read would block for ever after a child that left
    // without reporting; closed, it gives 0 bytes.
    close(report[1]);
    if (pid > 0)
    {
        // Both sides set the group, since either may run first: the group exists by the time the
        // caller signals or lists it.
        setpgid(pid, pid);
        pid_t server = -1;
        if (read(report[0], &server, sizeof server) == static_cast<ssize_t>(sizeof server))
            first = server;
    }
    close(report[0]);
    return pid > 0 ? pid : -1;
}

// Lists the group where the harnesses' groups are checked after a run.
void ListGroup(pid_t group)
{
    const char* listing = getenv("BRISEL_HARNESS_GROUPS_FILE");
    if (!listing || !*listing || group <= 0)
        return;
    FILE* file = fopen(listing, "a");
    if (!file)
        return;
    fprintf(file, "%ld\n", static_cast<long>(group));
    fclose(file);
}
} // namespace

const char* KindName(EFtpServerKind kind)
{
    switch (kind)
    {
    case EFtpServerKind::Vsftpd:
        return "vsftpd";
    case EFtpServerKind::PureFtpd:
        return "Pure-FTPd";
    case EFtpServerKind::ProFtpd:
        break;
    }
    return "ProFTPD";
}

// Answers -1 when the system has no such account. chown and lchown take -1 as "leave unchanged"
// and still succeed, so a caller must test for it before giving files away.
uid_t CFtpServer::AccountUid()
{
    const passwd* entry = getpwnam(User().utf8_str());
    return entry ? entry->pw_uid : static_cast<uid_t>(-1);
}

gid_t CFtpServer::AccountGid()
{
    const passwd* entry = getpwnam(User().utf8_str());
    return entry ? entry->pw_gid : static_cast<gid_t>(-1);
}

uid_t CFtpServer::OtherUid()
{
    const passwd* entry = getpwnam("briselother");
    return entry ? entry->pw_uid : static_cast<uid_t>(-1);
}

gid_t CFtpServer::OtherGid()
{
    const passwd* entry = getpwnam("briselother");
    return entry ? entry->pw_gid : static_cast<gid_t>(-1);
}

// Each step that fails sets m_error and returns, which makes IsOk answer false. The order matters:
// the root exists before a disk is mounted on it, the mounted disk is what gets chowned, and the
// port is chosen before the configuration that names it.
CFtpServer::CFtpServer(const SFtpServerOptions& options) : m_options(options)
{
    const wxString folder = m_folder.Path();
    const uid_t uid = AccountUid();
    const gid_t gid = AccountGid();
    if (folder.empty())
    {
        m_error = "no temporary folder";
        return;
    }
    if (geteuid() != 0)
    {
        m_error = "the FTP servers are started as root (they switch to the account)";
        return;
    }
    if (uid == static_cast<uid_t>(-1))
    {
        m_error = "there is no account " + User() + " (scripts/setup.sh creates it)";
        return;
    }
    // The account passes through the folder to its own, and through every
    // folder above it.
    chmod(folder.fn_str(), 0755);
    // GetPath drops the last part each time: for /tmp/a/b it checks /tmp/a and /tmp and stops at
    // /, whose length is 1. Passing through a folder takes only its execute bit for others, not
    // the right to list it.
    for (wxString above = wxFileName(folder).GetPath(); above.length() > 1; above = wxFileName(above).GetPath())
    {
        struct stat info;
        if (stat(above.fn_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0)
        {
            m_error = "the account cannot pass through " + above + " (TMPDIR names a folder closed to others)";
            return;
        }
    }
    m_root = m_options.m_Root.empty() ? folder + "/root" : m_options.m_Root;
    if (!m_options.m_Root.empty() && m_options.m_DiskBytes > 0)
    {
        m_error = "a small disk is mounted on a folder of the server's own";
        return;
    }
    if (m_options.m_Root.empty() && mkdir(m_root.fn_str(), 0755) != 0)
    {
        m_error = "cannot make " + m_root;
        return;
    }
    if (m_options.m_DiskBytes > 0)
    {
        // The size is in bytes. A mounted disk's top folder has its own owner and mode, not those
        // of the folder beneath, hence they are given here.
        const std::string data = wxString::Format("size=%llu,mode=0755,uid=%ld,gid=%ld",
                                                  static_cast<unsigned long long>(m_options.m_DiskBytes),
                                                  static_cast<long>(uid), static_cast<long>(gid))
                                     .utf8_string();
        if (mount("tmpfs", m_root.fn_str(), "tmpfs", MS_NOSUID | MS_NODEV, data.c_str()) != 0)
        {
            m_error = "cannot mount a small disk on " + m_root;
            return;
        }
        m_mounted = true;
    }
    if (chown(m_root.fn_str(), uid, gid) != 0)
    {
        m_error = "cannot give " + m_root + " to the account";
        return;
    }

    m_port = phpserver::FreePort();
    const wxString configuration = folder + "/ftpd.conf";
    std::vector<std::string> argv;
    if (m_options.m_Kind == EFtpServerKind::Vsftpd)
    {
        if (!WriteVsftpdConfiguration(configuration))
            return;
        argv = {kVsftpd, configuration.utf8_string()};
    }
    else if (m_options.m_Kind == EFtpServerKind::PureFtpd)
    {
        if (!WritePureFtpdConfiguration(configuration))
            return;
        argv = {BRISEL_PURE_FTPD, configuration.utf8_string()};
    }
    else
    {
        if (!WriteProFtpdConfiguration(configuration))
            return;
        // Its libraries that nothing else installs lie beside it.
        argv = {"/usr/bin/env", std::string("LD_LIBRARY_PATH=") + BRISEL_PROFTPD_LIBRARIES, BRISEL_PROFTPD, "-n",
                "-c", configuration.utf8_string()};
        // argv[0] is env here, so the general check below would pass without the daemon; the
        // daemon itself is looked for first.
        if (!wxFileName::FileExists(BRISEL_PROFTPD))
        {
            m_error = wxString(BRISEL_PROFTPD) + " is not there (the build unpacks it from its package)";
            return;
        }
    }
    if (!wxFileName::FileExists(argv[0]))
    {
        m_error = wxString::FromUTF8(argv[0]) + " is not installed (scripts/setup.sh, or the build unpacks it)";
        return;
    }
    // m_pid is the process waiting outside the namespace and leads the group; m_first is the
    // namespace's first process, or -1 when its id did not arrive. Stop and Pause rely on the
    // difference.
    m_pid = StartInNamespace(argv, (folder + "/server.out").utf8_string(), m_first);
    ListGroup(m_pid);
    // A loaded machine may take seconds to start a server: up to a minute.
    if (!phpserver::AwaitAccepting(m_pid, m_port, 3000))
        m_error = wxString::Format("%s did not start on port %d: %s", KindName(m_options.m_Kind), m_port, Log());
}

CFtpServer::~CFtpServer()
{
    // The server ends before its disk is taken away, and MNT_DETACH detaches the disk even if
    // something still uses it. m_folder is destroyed after this body, when the mount no longer
    // lies in it.
    Stop();
    if (m_mounted)
        umount2(m_root.fn_str(), MNT_DETACH);
}

bool CFtpServer::IsOk() const
{
    return m_error.empty() && m_pid > 0 && phpserver::Accepts(m_port);
}

void CFtpServer::Stop()
{
    // Forgets the paused ids while they still belong to this server; later they could come to name
    // other processes. A second Stop returns just below, as m_pid is -1 by then.
    Resume();
    if (m_pid <= 0)
        return;
    // Every session ends with the namespace's first process, and the one
    // that waits for it ends once they all have.
    if (m_first > 0)
        kill(m_first, SIGKILL);
    else
        killpg(m_pid, SIGKILL);
    int status = 0;
    // Collects the waiting process. After the kill of m_first it ends only when the namespace is
    // empty, so no session still writes files once Stop returns.
    waitpid(m_pid, &status, 0);
    killpg(m_pid, SIGKILL);
    m_pid = -1;
    m_first = -1;
}

bool CFtpServer::Pause()
{
    // A repeated Pause begins from a running server and an empty list, so no id is listed twice.
    Resume();
    if (m_first <= 0)
        return false;
    // The processes of the server's namespace: those that share its
    // first's, which only reaps.
    char link[256];
    // The link's text names the namespace, in the form pid:[number], and is equal for processes
    // that share it. readlink adds no terminating null, so the length it returns bounds the text.
    const std::string own = "/proc/" + std::to_string(m_first) + "/ns/pid";
    const ssize_t length = readlink(own.c_str(), link, sizeof link - 1);
    if (length <= 0)
        return false;
    const std::string space(link, static_cast<size_t>(length));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error))
    {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        const ssize_t got = readlink((entry.path() / "ns/pid").c_str(), link, sizeof link - 1);
        if (pid == m_first || got <= 0 || std::string(link, static_cast<size_t>(got)) != space)
            continue;
        if (kill(pid, SIGSTOP) == 0)
            m_paused.push_back(pid);
    }
    // Held once each has stopped (a signal arrives when the process runs).
    for (pid_t pid : m_paused)
    {
        const std::string status = "/proc/" + std::to_string(pid) + "/stat";
        for (;;)
        {
            const wxString text = ReadText(status);
            // The line reads like 1234 (vsftpd) T 1200. The name may hold parentheses itself, so
            // the last one is sought: here it is at 12 and the state letter at 14. An empty text
            // means that the process has ended, which also ends the wait.
            const int close = text.Find(')', true);
            if (text.empty() || close == wxNOT_FOUND || text.Mid(close + 2, 1) == "T")
                break;
            sched_yield();
        }
    }
    return !m_paused.empty();
}

void CFtpServer::Resume()
{
    for (pid_t pid : m_paused)
        kill(pid, SIGCONT);
    m_paused.clear();
}

// Covers what lies below the root; the root itself was given by the constructor. lchown changes a
// symbolic link itself, not its target. The walk ends silently at the first entry that cannot be
// given.
void CFtpServer::GiveToAccount() const
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.utf8_string(), error))
    {
        if (lchown(entry.path().c_str(), AccountUid(), AccountGid()) != 0)
            break;
    }
}

// Unlike GiveToAccount, includes the folder itself and reports failure. A missing account is
// refused first, because lchown with -1 would change nothing and still succeed.
bool CFtpServer::GiveTreeToAccount(const wxString& folder)
{
    const uid_t uid = AccountUid();
    const gid_t gid = AccountGid();
    if (uid == static_cast<uid_t>(-1) || lchown(folder.fn_str(), uid, gid) != 0)
        return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.utf8_string(), error))
    {
        if (lchown(entry.path().c_str(), uid, gid) != 0)
            return false;
    }
    // A folder that cannot be opened gives an iterator already at its end: the loop runs no time,
    // and only error tells that case from an empty folder.
    return !error;
}

// vsftpd is told to write server.log, Pure-FTPd transfers.log and ProFTPD all three, while
// server.out holds what the program printed. Those not there add nothing.
wxString CFtpServer::Log() const
{
    return ReadText(m_folder.File("server.log")) + ReadText(m_folder.File("commands.log")) +
           ReadText(m_folder.File("transfers.log")) + ReadText(m_folder.File("server.out"));
}

bool CFtpServer::WriteVsftpdConfiguration(const wxString& file)
{
    if (m_options.m_FolderUmask >= 0 && m_options.m_FolderUmask != m_options.m_Umask)
    {
        m_error = "vsftpd has one umask for files and folders";
        return false;
    }
    // vsftpd's sessions leave their privileges in an empty folder of root's.
    const wxString empty = m_folder.File("empty");
    if (mkdir(empty.fn_str(), 0755) != 0)
    {
        m_error = "cannot make " + empty;
        return false;
    }
    wxString text;
    // background=NO keeps the started process the server itself. If it detached, the process that
    // the namespace's first waits for would end at once and the whole namespace with it; Daemonize
    // no and ProFTPD's -n serve the same end.
    text << "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\n"
         << wxString::Format("listen_port=%d\n", m_port) << "background=NO\n"
         << "anonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\n"
         << wxString::Format("local_umask=%03o\n", m_options.m_Umask) << "local_root=" << m_root << "\n"
         << "pasv_enable=YES\npasv_address=127.0.0.1\nport_enable=YES\nconnect_from_port_20=NO\n"
         << "chmod_enable=" << (m_options.m_AllowChmod ? "YES" : "NO") << "\n"
         << "seccomp_sandbox=NO\nsecure_chroot_dir=" << empty << "\n"
         << "pam_service_name=vsftpd\n"
         << "xferlog_enable=YES\nlog_ftp_protocol=YES\nvsftpd_log_file=" << m_folder.File("server.log") << "\n";
    if (!m_options.m_DeniedNames.empty())
        text << "deny_file=" << m_options.m_DeniedNames << "\n";
    else if (m_options.m_RefuseDotFiles)
        text << "deny_file={.*}\n";
    if (!m_options.m_HiddenNames.empty())
        text << "hide_file=" << m_options.m_HiddenNames << "\n";
    // This rate is in bytes per second and goes in as it is; the other two servers take kilobytes
    // and get it divided by 1024.
    if (m_options.m_MaxUploadRate > 0)
        text << wxString::Format("local_max_rate=%ld\n", m_options.m_MaxUploadRate);
    if (!WriteText(file, text))
    {
        m_error = "cannot write " + file;
        return false;
    }
    return true;
}

bool CFtpServer::WritePureFtpdConfiguration(const wxString& file)
{
    // For umask 022 the files' part becomes 022 | 0111 = 0133 and a new file gets 0644, while
    // folders keep 022 and get 0755. A negative folder umask falls back to m_Umask.
    wxString text;
    // Files are made without execute bits, as hosting servers make them.
    text << wxString::Format("Bind 127.0.0.1,%d\n", m_port) << "IPV4Only yes\nDaemonize no\n"
         << "NoAnonymous yes\nUnixAuthentication yes\nChrootEveryone no\nMinUID 1000\n"
         << wxString::Format("Umask %03o:%03o\n", m_options.m_Umask | 0111,
                             m_options.m_FolderUmask >= 0 ? m_options.m_FolderUmask : m_options.m_Umask)
         << "AltLog clf:" << m_folder.File("transfers.log") << "\n"
         << "PIDFile " << m_folder.File("pure-ftpd.pid") << "\n"
         << "SyslogFacility none\n";
    if (m_options.m_RefuseDotFiles)
        text << "ProhibitDotFilesWrite yes\n";
    if (!m_options.m_AllowChmod)
        text << "NoChmod yes\n";
    // At least 1 is written: 2500 gives 2, but 500 would divide to 0.
    if (m_options.m_MaxUploadRate > 0)
        text << wxString::Format("UserBandwidth %ld\n", std::max(1L, m_options.m_MaxUploadRate / 1024));
    if (!WriteText(file, text))
    {
        m_error = "cannot write " + file;
        return false;
    }
    return true;
}
bool CFtpServer::WriteProFtpdConfiguration(const wxString& file)
{
    // Only the dot pattern below is ever written as a filter, so a list of names is refused
    // instead of being ignored.
    if (!m_options.m_DeniedNames.empty())
    {
        m_error = "the names ProFTPD refuses are those beginning with a dot";
        return false;
    }
    wxString text;
    // The daemon keeps root's rights only to log in; each session runs as
    // the account.
    text << "ServerType standalone\nServerName \"Brisel test\"\nDefaultServer on\n"
         << wxString::Format("Port %d\n", m_port) << "DefaultAddress 127.0.0.1\nSocketBindTight on\nUseIPv6 off\n"
         << "User nobody\nGroup nogroup\n"
         << "PidFile " << m_folder.File("proftpd.pid") << "\n"
         << "ScoreboardFile " << m_folder.File("proftpd.scoreboard") << "\n"
         << "DelayEngine off\nWtmpLog off\nUseReverseDNS off\nAuthOrder mod_auth_unix.c\nRequireValidShell off\n"
         << "MaxInstances 30\n"
         << wxString::Format("Umask %03o %03o\n", m_options.m_Umask,
                             m_options.m_FolderUmask >= 0 ? m_options.m_FolderUmask : m_options.m_Umask)
         << "AllowOverwrite off\nAllowStoreRestart off\n"
         << "SystemLog " << m_folder.File("server.log") << "\n"
         << "TransferLog " << m_folder.File("transfers.log") << "\n"
         << "ExtendedLog " << m_folder.File("commands.log") << " ALL\n";
    // Matches a dot at the start of the path or after a slash: .htaccess and a/.htaccess are
    // refused, a/b.txt is not.
    if (m_options.m_RefuseDotFiles)
        text << "PathDenyFilter \"(^|/)[.]\"\n";
    if (!m_options.m_AllowChmod)
        text << "<Limit SITE_CHMOD>\n  DenyAll\n</Limit>\n";
    if (m_options.m_MaxUploadRate > 0)
        text << wxString::Format("TransferRate STOR %ld\n", std::max(1L, m_options.m_MaxUploadRate / 1024));
    // The second block names a more specific path and so overrides the first there: renaming to a
    // name in the folder is refused, but renaming to a path under .brisel-upload* is let through.
    if (!m_options.m_NoRenamesInto.empty())
        text << "<Directory " << m_options.m_NoRenamesInto << ">\n  <Limit RNTO>\n    DenyAll\n  </Limit>\n"
             << "</Directory>\n<Directory " << m_options.m_NoRenamesInto << "/.brisel-upload*>\n"
             << "  <Limit RNTO>\n    AllowAll\n  </Limit>\n</Directory>\n";
    if (!WriteText(file, text))
    {
        m_error = "cannot write " + file;
        return false;
    }
    return true;
}
} // namespace ftpservers
