// Writes a file the user cares about (project, template, backup, settings,
// data libraries) so that readers see either the old contents or the complete
// new ones: the bytes go into a temporary file beside the target, which is
// flushed and renamed over the target only when everything was written; then
// the folder is flushed. A link to the target is followed. Error texts are
// ready to show to the user.
#pragma once

#include <wx/string.h>

#include <cstddef>

class CAtomicFileWriter
{
public:
    CAtomicFileWriter() = default;
    ~CAtomicFileWriter(); // discards an uncommitted temporary file
    CAtomicFileWriter(const CAtomicFileWriter&) = delete;
    CAtomicFileWriter& operator=(const CAtomicFileWriter&) = delete;

    // Creates the temporary file beside target. A file that is replaced keeps
    // its permission bits; a new one gets 0666 less the process's umask.
    bool Open(const wxString& target, wxString* error = nullptr);
    bool IsOpened() const { return m_fd >= 0; }

    // Appends bytes to the temporary file.
    bool Write(const void* data, size_t size, wxString* error = nullptr);

    // Flushes the temporary file, renames it over the target and flushes the
    // folder. On failure the target is left as it was.
    bool Commit(wxString* error = nullptr);

    // Removes the temporary file; the target is left as it was.
    void Discard();

    // A descriptor of its own, for reading, of the file being written (the
    // caller closes it); -1 when there is none or the user may not read it.
    // It stays valid after Commit, and reads the committed file.
    int DuplicateForReading() const;

    // Whether Commit flushes the file and its folder to the disk (the
    // default). Files that are made again from the project (generated pages)
    // need only the atomic replacement; a failing write or close is reported
    // either way.
    void SetFlushToDisk(bool flush) { m_bFlushToDisk = flush; }

    // Makes one step of every later save fail as a full disk or a failing
    // rename would, so that callers can show that nothing is lost.
    enum class FailStep
    {
        None,
        Write,
        Flush,
        Rename
    };
    static void SetFailStepForTesting(FailStep step);

    // Writes a whole file in one call.
    static bool WriteFile(const wxString& target, const void* data, size_t size, wxString* error = nullptr);
    // Writes a whole file that the generation of pages makes again each time
    // (a picture of a published page): replaced atomically, not flushed.
    static bool WriteGeneratedFile(const wxString& target, const void* data, size_t size,
                                   wxString* error = nullptr);

    // Removes the temporary files that writes of target left beside it when
    // they were killed: files named as target plus ".tmp" and eight letters
    // or digits that no writer holds. A writer holds an advisory lock (flock)
    // on its temporary file from the moment it makes it until it is renamed
    // or removed, and the system drops the lock with the process, so a
    // temporary file whose lock can be taken belongs to no live writer.
    // Answers how many were removed.
    static int RemoveStaleTemporaries(const wxString& target);

private:
    // Lets go of the lock that marks the temporary file as being written.
    void ReleaseHold();

    int m_fd = -1;
    int m_holdFd = -1; // the temporary file's own descriptor that holds its lock
    bool m_bFlushToDisk = true;
    wxString m_target;
    wxString m_temp;
};
