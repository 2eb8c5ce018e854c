// The files an add-on publishes beside its page (those its definition
// carries and those its properties name), and its links and assets as the
// site tools see them.
//
// Every folder a definition names is a plain relative path below the page's
// folder; a file is copied only when the user chose it, never because a
// definition's default names it; web addresses are left alone.
#include "objects/addon/WebAddon.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "core/XmlDocument.h"

#include <wx/file.h>
#include <wx/filename.h>

namespace
{
// Limit on the element nesting ProcessFiles follows, counted from the FILES element at 0. Deeper
// branches are dropped silently, so a very deeply nested definition cannot exhaust the stack.
constexpr int kMaximumFolderDepth = 32;

wxString Slashed(const wxString& path)
{
    wxString s = path;
    s.Replace("\\", "/");
    return s;
}

// Appends the parts of a path that PlainSubFolder has already accepted; nothing is checked here.
// An empty plain path means the folder itself, and doubled slashes add nothing. With folder "/out"
// and plain "img/icons" the result is "/out/img/icons".
wxString JoinFolder(const wxString& folder, const wxString& plain)
{
    if (plain.empty())
        return folder;
    wxFileName name(folder, wxEmptyString);
    for (const wxString& part : wxSplit(plain, '/', '\0'))
        if (!part.empty())
            name.AppendDir(part);
    return name.GetPath();
}

// Copies a local file the user chose into folder under its own name.
void CopyInto(const wxString& source, const wxString& folder)
{
    const wxString file = Slashed(source);
    // Empty values, web addresses and paths with no file behind them are skipped without an error,
    // so one lost file does not stop the publishing of the rest.
    if (file.empty() || IsURL(file) || !wxFileName::FileExists(file))
        return;
    const wxString name = wxFileNameFromPath(file);
    if (!IsPlainFileName(name) || !MakeSureDirectoryPathExists(folder))
        return;
    const wxString target = wxFileName(folder, name).GetFullPath();
    // The chosen file may already lie in the publish folder; copying it onto itself could destroy
    // it, so that case ends here.
    if (wxFileName(file).SameAs(wxFileName(target)))
        return;
    CopyRegularFile(file, target);
}

// Replaces an existing file of that name. A size of 0 still leaves an empty file, and a file that
// cannot be created is skipped with no result for the caller.
void WriteBytes(const wxString& target, const void* data, size_t size)
{
    wxFile out;
    if (!out.Create(target, true, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return;
    if (size > 0)
        out.Write(data, size);
}

// Walks the definition's element tree depth first and writes each FILE into the folder its
// enclosing FOLDER elements lead to. Only FOLDER changes the target; the children of a FILE or an
// unknown element go to the same folder as their parent, one depth further down.
void ProcessFiles(CWebAddon* addon, CXmlElement* parent, const wxString& folder, int depth)
{
    if (!parent || depth > kMaximumFolderDepth)
        return;
    for (CXmlElement* child : parent->m_Children)
    {
        if (!child)
            continue;
        if (child->m_Name.IsSameAs("FOLDER", false))
        {
            wxString plain;
            // A folder that would leave the page's folder is not written,
            // nor anything inside it.
            if (!CWebAddon::PlainSubFolder(child->GetAttribute("name"), plain))
                continue;
            const wxString inner = JoinFolder(folder, plain);
            // Made even when the FOLDER holds no file, and before the walk goes in, since
            // WriteBytes creates no folders.
            MakeSureDirectoryPathExists(inner);
            ProcessFiles(addon, child, inner, depth + 1);
        }
        else if (child->m_Name.IsSameAs("FILE", false))
        {
            wxString name = child->GetAttribute("filename");
            // A name is treated as holding a variable when it both starts and ends with "$", or
            // has exactly two "$": "$NAME$" and "logo_$ID$.png" qualify, "a$b.png" is used as
            // written.
            if ((name.StartsWith("$") && name.EndsWith("$") && name.length() > 1) || CountChars(name, '$') == 2)
                addon->ReplaceVariables(name);
            // Cut to its last part only after the variables are filled in, because a value may
            // itself bring in a path: "sub/a.js" becomes "a.js". The IsPlainFileName test must see
            // this final name.
            name = wxFileNameFromPath(Slashed(name));
            std::vector<unsigned char> bytes;
            if (IsPlainFileName(name) && CWebAddon::DecodeBase64(child->GetData(), bytes))
            {
                const wxString target = wxFileName(folder, name).GetFullPath();
                // Only files marked this way pass through text; the others are written byte for
                // byte, since replacing variables could damage binary data.
                if (child->GetAttribute("process_file") == "1")
                {
                    bool utf8 = true;
                    wxString text = CWebAddon::BytesToText(bytes, &utf8);
                    addon->ReplaceVariables(text);
                    if (utf8)
                    {
                        // The length comes from the converted buffer, as UTF-8 may take more bytes
                        // than the text has characters: "é" is one character but two bytes.
                        const wxScopedCharBuffer out = text.utf8_str();
                        WriteBytes(target, out.data(), out.length());
                    }
                    else
                    {
                        // Written back as it was read; characters Latin-1
                        // cannot hold become character references.
                        std::string out;
                        for (wxUniChar c : text)
                        {
                            // Codes below 256 are Latin-1's own byte values, so they go out
                            // unchanged. A euro sign brought in by a variable is 8364 and becomes
                            // "&#8364;".
                            if (c.GetValue() < 256)
                                out += static_cast<char>(c.GetValue());
                            else
                                out += wxString::Format("&#%u;", static_cast<unsigned>(c.GetValue())).ToStdString();
                        }
                        WriteBytes(target, out.data(), out.size());
                    }
                }
                else
                    WriteBytes(target, bytes.data(), bytes.size());
            }
            ProcessFiles(addon, child, folder, depth + 1);
        }
        else
            ProcessFiles(addon, child, folder, depth + 1);
    }
}

// One link or asset of an add-on.
struct SEntry
{
    size_t property = 0;
    int kind = 0; // 0 the value itself, 1 a record's field, 2 an image's file, 3 a menu item's address
    int item = 0; // the record, image or menu item, counted as the walk meets them
    wxString field;
    wxString text;
};

// Lists the ITEM elements of a menu in document order, parents before their children. The counter
// runs through all levels, and an item without an address still takes a number. For A holding B,
// followed by C, a nested menu gives A 0, B 1, C 2; a flat one gives A 0, C 1.
void MenuEntries(CXmlDocument& doc, CXmlElement* parent, bool nested, size_t property, int& counter,
                 std::vector<SEntry>& entries, int depth)
{
    if (depth > 64)
        return;
    for (CXmlElement* item : parent->m_Children)
    {
        if (!item)
            continue;
        if (item->m_Name.IsSameAs("ITEM", false))
        {
            SEntry entry;
            entry.property = property;
            entry.kind = 3;
            entry.item = counter++;
            entry.text = doc.GetChildElementData(item, "URL");
            entries.push_back(entry);
        }
        if (nested)
            MenuEntries(doc, item, nested, property, counter, entries, depth + 1);
    }
}

// Finds the item MenuEntries numbered with index. Both walks must keep the same order, depth limit
// and nested rule, or a new address would land on another item. The counter must start at 0 and is
// shared by the recursive calls.
CXmlElement* MenuItemAt(CXmlElement* parent, bool nested, int index, int& counter, int depth)
{
    if (depth > 64)
        return nullptr;
    for (CXmlElement* item : parent->m_Children)
    {
        if (!item)
            continue;
        // The name test comes first, so only ITEM elements advance the counter.
        if (item->m_Name.IsSameAs("ITEM", false) && counter++ == index)
            return item;
        if (nested)
            if (CXmlElement* found = MenuItemAt(item, nested, index, counter, depth + 1))
                return found;
    }
    return nullptr;
}

// Builds the numbered list that counting, reading and replacing all work from. The order is the
// definition's property order, then record order, then field order. Empty texts of existing
// entries are listed as well, so clearing one address does not shift the indexes after it.
std::vector<SEntry> Entries(CWebAddon& addon, bool links)
{
    std::vector<SEntry> entries;
    const std::vector<CWebAddon::SProperty>& properties = addon.GetProperties();
    for (size_t p = 0; p < properties.size(); ++p)
    {
        const CWebAddon::SProperty& property = properties[p];
        bool stored = false;
        const wxString value = addon.GetValue(property, &stored);
        if ((links && property.type == CWebAddon::TypeLink) || (!links && property.type == CWebAddon::TypeFile))
        {
            SEntry entry;
            entry.property = p;
            entry.text = value;
            entries.push_back(entry);
        }
        else if (property.type == CWebAddon::TypeDataSet)
        {
            wxArrayString fields;
            for (CXmlElement* field : property.element->m_Children)
                if (field && CWebAddon::IntegerValue(field->GetAttribute("type")) ==
                                 (links ? CWebAddon::TypeLink : CWebAddon::TypeFile))
                    fields.Add(field->GetAttribute("elementname"));
            if (fields.IsEmpty() || value.empty())
                continue;
            CXmlDocument doc;
            doc.Parse(value);
            int item = 0;
            for (CXmlElement* record : doc.m_Root.m_Children)
            {
                if (!record || !record->m_Name.IsSameAs("ITEM", false))
                    continue;
                // Each record yields one entry per field, so with two link fields, entries 0 and 1
                // belong to record 0 and entry 3 is the second field of record 1.
                for (const wxString& field : fields)
                {
                    SEntry entry;
                    entry.property = p;
                    entry.kind = 1;
                    entry.item = item;
                    entry.field = field;
                    entry.text = doc.GetChildElementData(record, field);
                    entries.push_back(entry);
                }
                ++item;
            }
        }
        else if (!links && property.type == CWebAddon::TypeImageList && !value.empty())
        {
            CXmlDocument doc;
            doc.Parse(value);
            int item = 0;
            for (CXmlElement* image : doc.m_Root.m_Children)
            {
                if (!image || !image->m_Name.IsSameAs("IMAGE", false))
                    continue;
                SEntry entry;
                entry.property = p;
                entry.kind = 2;
                entry.item = item++;
                entry.text = doc.GetChildElementData(image, "FILENAME");
                entries.push_back(entry);
            }
        }
        else if (links && property.type == CWebAddon::TypeMenu && stored && !value.empty())
        {
            // A flat menu (type 0) links its top-level items only, for
            // counting, reading and replacing alike.
            const bool nested = CWebAddon::IntegerValue(property.element->GetAttribute("menutype")) != 0;
            CXmlDocument doc;
            doc.Parse(value);
            int counter = 0;
            MenuEntries(doc, &doc.m_Root, nested, p, counter, entries, 0);
        }
    }
    return entries;
}

// Changes one entry by rebuilding the list, finding the entry's place again in a freshly parsed
// value and storing the whole value under the property's variable. An index out of range or a
// target that is not found changes nothing.
void Replace(CWebAddon& addon, bool links, int index, const wxString& text)
{
    const std::vector<SEntry> entries = Entries(addon, links);
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        return;
    const SEntry& entry = entries[static_cast<size_t>(index)];
    const CWebAddon::SProperty& property = addon.GetProperties()[entry.property];
    if (entry.kind == 0)
    {
        addon.StoreVariable(property.variable, text);
        return;
    }
    // An entry holds no element pointers, because the document Entries parsed is gone by now.
    CXmlDocument doc;
    doc.Parse(addon.GetValue(property));
    CXmlElement* target = nullptr;
    wxString field;
    if (entry.kind == 3)
    {
        int counter = 0;
        const bool nested = CWebAddon::IntegerValue(property.element->GetAttribute("menutype")) != 0;
        target = MenuItemAt(&doc.m_Root, nested, entry.item, counter, 0);
        field = "URL";
    }
    else
    {
        // Must match the element names counted in Entries, with the index advancing on matching
        // children only.
        const wxString name = entry.kind == 2 ? "IMAGE" : "ITEM";
        int item = 0;
        for (CXmlElement* child : doc.m_Root.m_Children)
            if (child && child->m_Name.IsSameAs(name, false) && item++ == entry.item)
            {
                target = child;
                break;
            }
        field = entry.kind == 2 ? wxString("FILENAME") : entry.field;
    }
    if (!target)
        return;
    doc.SetChildElementData(target, field, text);
    // The complete XML is stored, including records left unchanged. When the value came from the
    // definition, the object has its own copy from here on.
    addon.StoreVariable(property.variable, doc.Generate());
}
} // namespace

// Publishes in two passes: the files carried inside the definition, then those the stored property
// values name. Missing or refused files are passed over, and the result is true in all cases.
bool CWebAddon::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    if (CXmlElement* files = Child(&m_Definition.m_Root, "FILES"))
        ProcessFiles(this, files, folder, 0);
    for (const SProperty& property : m_Properties)
    {
        bool stored = false;
        const wxString value = GetValue(property, &stored);
        // Only files the user chose are published: a definition's default
        // could name any file on this machine.
        if (!stored || value.empty())
            continue;
        if (property.type == TypeDataSet)
        {
            struct SField
            {
                wxString element;
                bool sub;
                wxString folder;
            };
            std::vector<SField> fields;
            for (CXmlElement* field : property.element->m_Children)
            {
                if (!field || IntegerValue(field->GetAttribute("type")) != TypeFile)
                    continue;
                SField f;
                f.element = field->GetAttribute("elementname");
                f.sub = field->GetAttribute("publishtoimages") == "1";
                // A field whose folder is refused is left out, so its files are not copied
                // anywhere.
                if (!f.sub && !PlainSubFolder(field->GetAttribute("publishtofolder"), f.folder))
                    continue;
                fields.push_back(f);
            }
            if (fields.empty())
                continue;
            CXmlDocument doc;
            doc.Parse(value);
            for (CXmlElement* item : doc.m_Root.m_Children)
            {
                if (!item || !item->m_Name.IsSameAs("ITEM", false))
                    continue;
                for (const SField& field : fields)
                {
                    const wxString source = Slashed(doc.GetChildElementData(item, field.element));
                    wxString plain = field.folder;
                    // This folder depends on the file, so it is asked for anew for each record.
                    if (field.sub)
                        PlainSubFolder(CBriselApp::GetPublishSubFolder(source), plain);
                    CopyInto(source, JoinFolder(folder, plain));
                }
            }
        }
        else if (property.type == TypeImageList)
        {
            CXmlDocument doc;
            doc.Parse(value);
            for (CXmlElement* image : doc.m_Root.m_Children)
            {
                if (!image || !image->m_Name.IsSameAs("IMAGE", false))
                    continue;
                const wxString source = Slashed(doc.GetChildElementData(image, "FILENAME"));
                wxString plain;
                PlainSubFolder(CBriselApp::GetPublishSubFolder(source), plain);
                CopyInto(source, JoinFolder(folder, plain));
            }
        }
        else if (property.type == TypeFile)
        {
            const wxString source = Slashed(value);
            wxString plain;
            // The images setting takes precedence over a named folder; an empty folder name puts
            // the file beside the page.
            if (property.element->GetAttribute("publishtoimages") == "1")
                PlainSubFolder(CBriselApp::GetPublishSubFolder(source), plain);
            else if (!PlainSubFolder(property.element->GetAttribute("publishtofolder"), plain))
                continue;
            CopyInto(source, JoinFolder(folder, plain));
        }
    }
    return true;
}

int CWebAddon::GetURLCount()
{
    return static_cast<int>(Entries(*this, true).size());
}

// Builds the whole list on each call; an index outside it gives an empty string, which an existing
// entry without an address gives as well.
wxString CWebAddon::GetURL(int index)
{
    const std::vector<SEntry> entries = Entries(*this, true);
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? entries[static_cast<size_t>(index)].text
                                                                      : wxString();
}

void CWebAddon::SetURL(int index, wxString& url)
{
    Replace(*this, true, index, url);
}

int CWebAddon::GetAssetCount()
{
    return static_cast<int>(Entries(*this, false).size());
}

wxString CWebAddon::GetAssetFileName(int index)
{
    const std::vector<SEntry> entries = Entries(*this, false);
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? entries[static_cast<size_t>(index)].text
                                                                      : wxString();
}

// Marks the assets as changed so that a publish limited to changed assets copies the new file.
void CWebAddon::SetAssetFileName(int index, wxString& file)
{
    Replace(*this, false, index, file);
    SetModifiedAssets(true);
}
