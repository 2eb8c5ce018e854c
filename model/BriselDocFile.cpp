// The project file: the document record, opening and saving through the
// framework, numbered backups, the asset folder, and templates.
#include "model/BriselDoc.h"

#include "core/wxSerialize.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

#include <wx/stream.h>

bool CBriselDoc::Save()
{
    // TODO(doc): offer Save As once when the save failed
    return wxDocument::Save();
}

bool CBriselDoc::SaveAs()
{
    // TODO(doc): the Save As dialog with the project filter and ".brs"
    m_bSaveAsShown = true;
    return wxDocument::SaveAs();
}

bool CBriselDoc::OnSaveDocument(const wxString& path)
{
    // TODO(doc): backup, project path, asset copy, site manager label, backup timer
    return wxDocument::OnSaveDocument(path);
}

bool CBriselDoc::OnOpenDocument(const wxString& path)
{
    // TODO(doc): project path, missing-images count, title, site manager, backup timer
    m_strProjectPath = path;
    return wxDocument::OnOpenDocument(path);
}

bool CBriselDoc::DoSaveDocument(const wxString& /*path*/)
{
    // TODO(doc): write the project through a safe file writer
    return false;
}

bool CBriselDoc::DoOpenDocument(const wxString& /*path*/)
{
    // TODO(doc): read the project from the file
    return false;
}

bool CBriselDoc::Serialize(wxSerialize& ar)
{
    // TODO(doc): the document record with its version gates
    ar.SetUserData(this);
    return ar.IsOk();
}

bool CBriselDoc::WriteProject(wxOutputStream& /*stream*/)
{
    // TODO(doc): one archive holding the document record
    return false;
}

bool CBriselDoc::ReadProject(wxInputStream& /*stream*/)
{
    // TODO(doc): one archive holding the document record
    return false;
}

void CBriselDoc::UpgradeToBRS3(CBriselPageItem* /*item*/)
{
    // TODO(doc): the objects' upgrade, depth first
}

bool CBriselDoc::BackupPreviousVersion(const wxString& /*path*/)
{
    // TODO(doc): numbered, rotating backups
    return true;
}

bool CBriselDoc::CopyImages(CBriselPageItem* /*item*/)
{
    // TODO(doc): copy the files objects use into the asset folder
    return true;
}

bool CBriselDoc::CopyAndUpdateImageFile(const wxString& /*folder*/, wxString& /*path*/)
{
    // TODO(doc): copy one file and point the path at the copy
    return false;
}

wxString CBriselDoc::GetAbsolutePath(const wxString& name)
{
    // TODO(doc): resolve a stored name against the project path, then the file name
    return name;
}

wxString CBriselDoc::GetRelativePath(const wxString& path)
{
    // TODO(doc): the stored form of a path
    return path;
}

wxString CBriselDoc::GetAssetFolder()
{
    // TODO(doc): the asset folder beside the project file
    return wxString();
}

void CBriselDoc::OnFileSaveAsTemplate()
{
    // TODO(templates): the save-as-template command
}

bool CBriselDoc::LoadFromTemplate(const wxString& /*path*/)
{
    // TODO(templates): replace the content with a template's
    return false;
}

void CBriselDoc::SerializeFileContents(wxSerialize& /*ar*/, CBriselPageItem* /*item*/)
{
    // TODO(templates): the embedded-files section
}

void CBriselDoc::StoreFile(wxSerialize& /*ar*/, const wxString& /*path*/)
{
    // TODO(templates): one embedded-file record
}

wxString CBriselDoc::LoadFile(wxSerialize& /*ar*/)
{
    // TODO(templates): restore one embedded file
    return wxString();
}
