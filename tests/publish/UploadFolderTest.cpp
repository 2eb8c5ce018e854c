// The folder in which files wait while they are sent belongs to the run
// that sends them: on vsftpd, Pure-FTPd and ProFTPD, a site folder that the
// web server's group may write to (the second local account, briselother,
// stands for PHP running as the web server's user) holds a ".brisel-upload"
// that account put there before a slow publish, as a folder of its own and
// as a link to a folder of its own, and the account keeps trying to replace
// every file it finds waiting while the publish runs. The publish uses
// neither, installs nothing of the account's, and removes the link as a
// link (what it leads to stays).
#include "common/FtpServers.h"

#include "PublishJobRun.h"

#include <wx/dir.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace publishtest;
using ftpservers::CFtpServer;
using ftpservers::EFtpServerKind;
using ftpservers::SFtpServerOptions;

namespace
{
const char* const kPlanted = "<?php /* planted by another account */ echo 'planted';";

// The other account, as a process of its own that, until its input ends,
// goes through every entry of the site folder whose name holds
// "brisel-upload" (following links, as that account would through a folder
// of its own) and replaces each file of another's it finds there with its
// own. Ended
// with its process group by the object.
class CNeighbour
{
public:
    explicit CNeighbour(const wxString& site)
    {
        int input[2];
        if (pipe(input) != 0)
            return;
        const std::string folder = site.utf8_string();
        m_pid = fork();
        if (m_pid == 0)
        {
            setpgid(0, 0);
            close(input[1]);
            const gid_t gid = CFtpServer::OtherGid();
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(CFtpServer::OtherUid()) != 0)
                _exit(2);
            fcntl(input[0], F_SETFL, O_NONBLOCK);
            for (unsigned round = 0;; ++round)
            {
                char byte;
                if (read(input[0], &byte, 1) == 0)
                    _exit(0);
                DIR* top = opendir(folder.c_str());
                for (dirent* entry = top ? readdir(top) : nullptr; entry; entry = readdir(top))
                {
                    if (!strstr(entry->d_name, "brisel-upload"))
                        continue;
                    const std::string place = folder + "/" + entry->d_name;
                    DIR* waiting = opendir(place.c_str());
                    for (dirent* file = waiting ? readdir(waiting) : nullptr; file; file = readdir(waiting))
                    {
                        const std::string path = place + "/" + file->d_name;
                        struct stat info;
                        if (file->d_name[0] == '.' || strncmp(file->d_name, "planted-", 8) == 0 ||
                            lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid == getuid())
                            continue;
                        const std::string mine = place + "/planted-" + std::to_string(round);
                        const int fd = open(mine.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
                        if (fd < 0)
                            continue;
                        const ssize_t written = write(fd, kPlanted, strlen(kPlanted));
                        close(fd);
                        if (written > 0)
                            rename(mine.c_str(), path.c_str());
                    }
                    if (waiting)
                        closedir(waiting);
                }
                if (top)
                    closedir(top);
                usleep(1000);
            }
        }
        close(input[0]);
        m_input = input[1];
    }
    ~CNeighbour()
    {
        if (m_input >= 0)
            close(m_input);
        if (m_pid > 0)
        {
            int status = 0;
            waitpid(m_pid, &status, 0);
            killpg(m_pid, SIGKILL);
        }
    }
    bool IsOk() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
};
} // namespace

TEST(UploadFolder, AFolderOrALinkAnotherAccountPutInItsPlaceIsNeverUsedAndGoesAsItIs)
{
    ASSERT_NE(CFtpServer::OtherUid(), static_cast<uid_t>(-1)) << "scripts/setup.sh creates briselother";
    for (EFtpServerKind kind : {EFtpServerKind::Vsftpd, EFtpServerKind::ProFtpd, EFtpServerKind::PureFtpd})
    {
        for (bool link : {false, true})
        {
            SCOPED_TRACE(wxString::Format("%s, %s", ftpservers::KindName(kind), link ? "a link" : "a folder"));
            SFtpServerOptions options;
            options.m_Kind = kind;
            // Slow enough for the other account to find the script waiting.
            options.m_MaxUploadRate = 128 * 1024;
            CFtpServer server(options);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            const wxString root = server.Root();
            // The site folder is writable for the web server's group.
            ASSERT_EQ(chown(root.fn_str(), CFtpServer::AccountUid(), CFtpServer::OtherGid()), 0);
            ASSERT_EQ(chmod(root.fn_str(), 0775), 0);
            // What the other account put there before the publish.
            testutil::CTempDir elsewhere;
            chmod(elsewhere.Path().fn_str(), 0755);
            const wxString own = elsewhere.File("own");
            const wxString planted = root + "/.brisel-upload";
            const wxString into = link ? own : planted;
            // Sticky, so that the publish cannot remove the other
            // account's files from it, nor the folder.
            ASSERT_TRUE(wxFileName::Mkdir(into, 0777));
            chmod(into.fn_str(), 01777);
            WriteText(into + "/5f3a9c1e0b2d-1-kontakt.php", kPlanted);
            WriteText(into + "/5f3a9c1e0b2d-0-old-index.html", kPlanted);
            if (link)
            {
                ASSERT_EQ(symlink(own.fn_str(), planted.fn_str()), 0);
            }
            const wxString plantedPaths[] = {into, into + "/5f3a9c1e0b2d-1-kontakt.php",
                                             into + "/5f3a9c1e0b2d-0-old-index.html", planted};
            for (const wxString& path : plantedPaths)
            {
                ASSERT_EQ(lchown(path.fn_str(), CFtpServer::OtherUid(), CFtpServer::OtherGid()), 0);
            }

            testutil::CTempDir site;
            WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
            WriteText(site.Path() + "/kontakt.php",
                      "<?php $smtp_password = 'Vq7rT2';\n" + wxString('#', 300 * 1024) + "\necho 'sent';");
            const auto sent = TreeOf(site.Path());
            SJobRun run;
            {
                CNeighbour neighbour(root);
                ASSERT_TRUE(neighbour.IsOk());
                RunPublishJob(run, site.Path(), AccountTarget(server));
            }
            ASSERT_TRUE(run.m_bFinished);
            EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
            EXPECT_TRUE(run.m_warnings.IsEmpty()) << wxJoin(run.m_warnings, '\n');
            // The site's own files are in place, nothing of the other
            // account's is, and the upload folders are gone.
            auto tree = TreeOf(root);
            for (auto it = tree.begin(); it != tree.end();)
                it = it->first.StartsWith(".brisel-upload/") ? tree.erase(it) : std::next(it);
            EXPECT_EQ(tree, sent) << run.Log();
            wxString left;
            EXPECT_FALSE(wxDir(root).GetFirst(&left, "*brisel-upload-*", wxDIR_DIRS | wxDIR_HIDDEN)) << left;
            // The other account's folder holds what it put there, and no
            // file of the site waited in it.
            std::map<wxString, std::vector<unsigned char>> plantedFiles;
            for (const char* name : {"5f3a9c1e0b2d-1-kontakt.php", "5f3a9c1e0b2d-0-old-index.html"})
                plantedFiles[name] = std::vector<unsigned char>(kPlanted, kPlanted + strlen(kPlanted));
            EXPECT_EQ(TreeOf(into), plantedFiles) << run.Log();
            // A link goes as a link: the folder it leads to stays whole.
            if (link)
            {
                struct stat info;
                EXPECT_NE(lstat(planted.fn_str(), &info), 0) << "the planted link stayed";
                EXPECT_TRUE(run.HasStatus("Removed the link '.brisel-upload', which stood where files wait while "
                                          "they are sent; nothing it leads to was used."))
                    << run.Log();
            }
        }
    }
}
