// Real FTP servers on 127.0.0.1 for the tests that publish as users do:
// vsftpd (the Debian package), Pure-FTPd or ProFTPD (their binaries,
// unpacked from their Debian packages into the build tree, since the
// packages conflict with vsftpd's),
// each started from a configuration file written in the server's own
// temporary folder, on a free port, taking passive and active transfers.
//
// The account is a real local user that scripts/setup.sh creates,
// `briselftp` (password `brisel-ftp-test`, a test setting and no secret).
// It writes into Root(), a folder of the server's temporary folder that
// belongs to it; no chroot, so Root() is also the folder's path on the
// server: publish to RemoteFolder() (or a folder below it).
//
//   ftpservers::SFtpServerOptions options;
//   options.m_Kind = ftpservers::EFtpServerKind::PureFtpd;
//   options.m_RefuseDotFiles = true;             // Pure-FTPd -x
//   ftpservers::CFtpServer server(options);
//   ASSERT_TRUE(server.IsOk()) << server.Error();  // never a skip
//   ... publish to server.Host(), server.Port(), CFtpServer::User(),
//       CFtpServer::Password(), server.RemoteFolder() ...
//   read the files back from server.Root(); server.Log() for the server's
//   own log; server.Stop() ends it early (a server stopped mid-upload).
//
// Options: the umask of what the account creates (vsftpd local_umask,
// Pure-FTPd and ProFTPD Umask), refusing names that begin with a dot (or,
// on vsftpd, names of a pattern), a small disk (a
// tmpfs of that many bytes mounted on Root()), a bandwidth limit for
// uploads (so that a test can act while one is under way), SITE CHMOD
// allowed or not, and a folder of the test's to serve instead of one of
// the server's own (a server started after another one stopped serves
// what that one left).
//
// The server runs in a process group and a process namespace of its own
// (vsftpd puts each session in a session of its own), ended whole when the
// object goes (also when the test fails or the test program ends) or at
// Stop(); its group id is listed in the file BRISEL_HARNESS_GROUPS_FILE names, when set. Starting
// needs root (the servers switch to the account; the small disk is a
// mount); a server that cannot start says why in Error().
#pragma once

#include "common/TestHelpers.h"

#include <wx/string.h>

#include <sys/types.h>

#include <cstdint>
#include <vector>

namespace ftpservers
{
enum class EFtpServerKind
{
    Vsftpd,
    PureFtpd,
    // ProFTPD 1.3.8 as Debian builds it, unpacked like Pure-FTPd, with its
    // default AllowOverwrite off: no file is stored or renamed onto an
    // existing one.
    ProFtpd
};

struct SFtpServerOptions
{
    EFtpServerKind m_Kind = EFtpServerKind::Vsftpd;
    // The umask of the files and folders the account creates.
    int m_Umask = 022;
    // Pure-FTPd only: a umask of the folders other than that of the files
    // (its "Umask 133:077" leaves files readable and folders closed); -1:
    // the same as the files'.
    int m_FolderUmask = -1;
    // Uploads of names beginning with a dot are refused (Pure-FTPd -x,
    // vsftpd deny_file).
    bool m_RefuseDotFiles = false;
    // vsftpd only: names it refuses to create, as its deny_file option
    // reads them ("{.*,*.part}").
    wxString m_DeniedNames;
    // vsftpd only: names its listings leave out, though they can be used,
    // as its hide_file option reads them ("{.*}").
    wxString m_HiddenNames;
    // More than 0: Root() is a tmpfs of this many bytes.
    uint64_t m_DiskBytes = 0;
    // More than 0: uploads go at most this many bytes a second (Pure-FTPd
    // counts in whole KiB).
    long m_MaxUploadRate = 0;
    // Whether the server takes SITE CHMOD.
    bool m_AllowChmod = true;
    // ProFTPD only: renames that end in this folder are refused (RNTO) but
    // in the upload folders of the publish, as a run that stopped between
    // the two renames of a file that replaces another on a server renaming
    // onto no existing file leaves it.
    wxString m_NoRenamesInto;
    // Not empty: the account writes into this folder (it is given to the
    // account), so that a server started after another serves what that
    // one left; the test removes it.
    wxString m_Root;
};

// "vsftpd", "Pure-FTPd" or "ProFTPD", for test names and messages.
const char* KindName(EFtpServerKind kind);

class CFtpServer
{
public:
    explicit CFtpServer(const SFtpServerOptions& options = SFtpServerOptions());
    ~CFtpServer();
    CFtpServer(const CFtpServer&) = delete;
    CFtpServer& operator=(const CFtpServer&) = delete;

    // Whether the server started and accepts connections.
    bool IsOk() const;
    // Why it did not start ("" when it did).
    const wxString& Error() const { return m_error; }
    // Ends the server and every process of its group (its sessions too).
    void Stop();
    // Holds every process of the server (its sessions and their transfers)
    // still, and lets them go on: a test looks at the server's files at a
    // moment of an upload it chose, however quickly the machine runs.
    bool Pause();
    void Resume();

    static wxString Host() { return "127.0.0.1"; }
    int Port() const { return m_port; }
    static wxString User() { return "briselftp"; }
    static wxString Password() { return "brisel-ftp-test"; }
    // The account's user and group ids (-1 when unknown).
    static uid_t AccountUid();
    static gid_t AccountGid();
    // The second local account, `briselother` (another customer of the
    // server, or the web server's group), that scripts/setup.sh creates.
    static uid_t OtherUid();
    static gid_t OtherGid();

    // The folder the account writes into, here and on the server.
    const wxString& Root() const { return m_root; }
    wxString RemoteFolder() const { return m_root; }
    const SFtpServerOptions& Options() const { return m_options; }
    // Gives every file and folder below Root() to the account (what a test
    // put there as the site published before).
    void GiveToAccount() const;
    // Gives folder and everything below it to the account, as if the
    // account had uploaded it; false when there is no account or a file
    // could not be given.
    static bool GiveTreeToAccount(const wxString& folder);
    // The server's log (sessions, commands and replies where the server
    // logs them, its own error output).
    wxString Log() const;

private:
    bool WriteVsftpdConfiguration(const wxString& file);
    bool WritePureFtpdConfiguration(const wxString& file);
    bool WriteProFtpdConfiguration(const wxString& file);

    testutil::CTempDir m_folder; // first: removed after the server ended and the disk went
    SFtpServerOptions m_options;
    wxString m_root;
    wxString m_error;
    int m_port = 0;
    pid_t m_pid = -1;   // waits for the server's namespace
    pid_t m_first = -1; // the server, first of its namespace
    bool m_mounted = false;
    std::vector<pid_t> m_paused;
};
} // namespace ftpservers
