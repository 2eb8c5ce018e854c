// Extension packages and archives made by the tests, and a stand-in
// extension server over HTTPS on 127.0.0.1 with a certificate authority
// made for the run.
#pragma once

#include "common/TestHelpers.h"
#include "core/ExtensionPackage.h"

#include "TestPaths.h"

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace testutil
{
using PackageEntry = std::pair<std::string, std::vector<unsigned char>>;

inline std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// A plain zip archive of the entries, names as given.
inline std::vector<unsigned char> MakeZip(const std::vector<PackageEntry>& entries)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        for (const PackageEntry& entry : entries)
        {
            zip.PutNextEntry(wxString::FromUTF8(entry.first));
            zip.Write(entry.second.data(), entry.second.size());
        }
        zip.Close();
    }
    return StreamBytes(memory);
}

// A package as the extension tools make it: a zip archive whose entry names
// are reversed, stored with its bytes in reverse order.
inline std::vector<unsigned char> MakePackage(const std::vector<PackageEntry>& entries)
{
    std::vector<PackageEntry> reversed;
    for (const PackageEntry& entry : entries)
        reversed.push_back({std::string(entry.first.rbegin(), entry.first.rend()), entry.second});
    return CExtensionPackage::StoredForm(MakeZip(reversed));
}

// A package with a manifest of title and version and a small definition.
inline std::vector<unsigned char> MakeExtension(const std::string& title, const std::string& version,
                                                const std::string& description = "An extension of the tests")
{
    return MakePackage({{"ext.xml", Bytes("<extension title=\"" + title + "\" version=\"" + version +
                                          "\" description=\"" + description + "\"/>")},
                        {"ext.xmx", Bytes("<extension title=\"" + title + "\"><PROPERTIES/></extension>")}});
}

// Replaces every occurrence of from by to (same length) in bytes: gives an
// archive raw entry names the toolkit's writer would tidy.
inline void PatchName(std::vector<unsigned char>& bytes, const std::string& from, const std::string& to)
{
    std::string text(bytes.begin(), bytes.end());
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
        for (size_t i = 0; i < to.size(); ++i)
            bytes[at + i] = static_cast<unsigned char>(to[i]);
}

// The extension server of tests/tools/extension_server.py over a folder of
// its own: files put there are served, "<name>.mode" files change answers.
class CExtensionTestServer
{
public:
    CExtensionTestServer()
    {
        const std::string dir(m_temp.Path().utf8_str());
        const std::string quiet = " >/dev/null 2>&1";
        const std::string ca = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=Brisel-Test-CA"
                               " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign";
        const std::string make =
            "cd '" + dir + "' && " + ca + " -keyout ca.key -out ca.pem" + quiet + " && " + ca +
            " -keyout other.key -out other.pem" + quiet +
            " && openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr" + quiet +
            " && printf 'subjectAltName=IP:127.0.0.1\\nbasicConstraints=CA:FALSE\\n' > ext.cnf"
            " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2"
            " -extfile ext.cnf -out server.pem" +
            quiet;
        if (std::system(make.c_str()) != 0)
        {
            ADD_FAILURE() << "openssl cannot make the test certificates";
            return;
        }
        wxFileName::Mkdir(Root(), 0700, wxPATH_MKDIR_FULL);
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // A process group of its own, ended whole with the server.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        const std::string script = std::string(BRISEL_TEST_TOOLS_DIR) + "/extension_server.py";
        const std::string root(Root().utf8_str()), cert = dir + "/server.pem", key = dir + "/server.key";
        const char* argv[] = {"python3", script.c_str(), root.c_str(), cert.c_str(), key.c_str(), nullptr};
        const int spawned =
            posix_spawnp(&m_pid, "python3", &actions, &attributes, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close(out[1]);
        if (spawned != 0)
        {
            m_pid = 0;
            close(out[0]);
            ADD_FAILURE() << "cannot start the extension server";
            return;
        }
        FILE* reader = fdopen(out[0], "r");
        if (!reader || fscanf(reader, "%d", &m_port) != 1)
            ADD_FAILURE() << "the extension server did not start";
        if (reader)
            fclose(reader);
    }
    ~CExtensionTestServer()
    {
        if (m_pid > 0)
        {
            kill(-m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    CExtensionTestServer(const CExtensionTestServer&) = delete;
    CExtensionTestServer& operator=(const CExtensionTestServer&) = delete;

    wxString Host() const { return wxString::Format("127.0.0.1:%d", m_port); }
    wxString CaFile() const { return m_temp.File("ca.pem"); }
    // An authority that did not sign the server's certificate.
    wxString OtherCaFile() const { return m_temp.File("other.pem"); }
    wxString Root() const { return m_temp.File("root"); }
    void Put(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        const wxFileName file(Root() + "/" + wxString::FromUTF8(name));
        wxFileName::Mkdir(file.GetPath(), 0700, wxPATH_MKDIR_FULL);
        WriteFileBytes(file.GetFullPath(), bytes);
    }
    void SetMode(const std::string& name, const std::string& mode) const
    {
        if (mode.empty())
            wxRemoveFile(Root() + "/" + wxString::FromUTF8(name) + ".mode");
        else
            Put(name + ".mode", Bytes(mode));
    }
    // A catalogue of entries (file name, title, description, version, url).
    void PutCatalogue(const std::vector<std::vector<std::string>>& offers) const
    {
        std::string xml = "<?xml version=\"1.0\"?>\n<extensions>\n";
        for (const auto& offer : offers)
            xml += "<extension><filename>" + offer[0] + "</filename><title>" + offer[1] + "</title><description>" +
                   offer[2] + "</description><version>" + offer[3] + "</version><url>" + offer[4] +
                   "</url></extension>\n";
        Put("extensions.xml", Bytes(xml + "</extensions>\n"));
    }

private:
    CTempDir m_temp;
    pid_t m_pid = 0;
    int m_port = 0;
};
} // namespace testutil
