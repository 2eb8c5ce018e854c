// Marks the archive a template is being written to. A template is handed on
// to other people, so the records that hold what only the owner of the
// project may know (the passwords of the servers a form talks to, a
// captcha's private key) leave it out there; a project file, an undo
// snapshot or the clipboard keeps it.
#pragma once

class wxSerialize;

class CTemplateArchive
{
public:
    // While the object lives, archive is the template being written.
    explicit CTemplateArchive(const wxSerialize& archive);
    ~CTemplateArchive();
    CTemplateArchive(const CTemplateArchive&) = delete;
    CTemplateArchive& operator=(const CTemplateArchive&) = delete;

    // Whether archive is storing a template.
    static bool IsTemplate(const wxSerialize& archive);

private:
    const wxSerialize* m_pPrevious;
};
