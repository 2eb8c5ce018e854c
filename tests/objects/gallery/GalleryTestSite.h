// A resources folder and a project for the photo gallery tests: the
// program's resources (linked in) with a frame style of 10-pixel tiles and
// fixture lightbox styles of the test's own, pictures of known sizes, and a
// document whose pages lie in one folder.
#pragma once

#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/gallery/WebPhotoGallery.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/quantize.h>
#include <wx/utils.h>

#include <string>
#include <unistd.h>

namespace gallerytest
{
inline void WriteText(const wxString& path, const std::string& text)
{
    wxFFile file(path, "wb");
    file.Write(text.data(), text.size());
}

inline std::string ReadText(const wxString& path)
{
    const std::vector<unsigned char> bytes = testutil::FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A picture of that size with a colour ramp, saved as its extension says.
inline wxString WritePicture(const wxString& path, int width, int height)
{
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 255 / width), static_cast<unsigned char>(y * 255 / height),
                         120);
    const wxString ext = wxFileName(path).GetExt().Lower();
    if (ext == "gif")
    {
        wxImage quantized;
        wxQuantize::Quantize(image, quantized);
        quantized.SaveFile(path, wxBITMAP_TYPE_GIF);
    }
    else
        image.SaveFile(path, ext == "png" ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG);
    return path;
}

inline wxSize PictureSize(const wxString& path)
{
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return wxSize(0, 0);
    return image.GetSize();
}

// The resources folder of the tests: every entry of the program's
// resources linked, "gallery" and "lightbox" of the test's own.
class CGalleryResources
{
public:
    CGalleryResources()
    {
        m_hadResources = wxGetEnv("BRISEL_RESOURCES_DIR", &m_previous);
        if (m_hadResources && wxDirExists(m_previous))
        {
            wxDir dir(m_previous);
            wxString name;
            for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS); found;
                 found = dir.GetNext(&name))
            {
                if (name == "gallery" || name == "lightbox")
                    continue;
                const wxString from = m_previous + "/" + name;
                const wxString to = m_dir.File(name);
                if (symlink(from.fn_str(), to.fn_str()) != 0)
                    continue;
            }
        }
        wxSetEnv("BRISEL_RESOURCES_DIR", m_dir.Path());
        WriteFrame("frame10", 10);
        // Fixture lightbox styles: one whose script opens a group of links
        // (tests/fixtures/gallery/lightbox/fixturebox), one of the name that
        // writes the prettyPhoto attributes, and "cycle".
        CopyFixtureStyle("fixturebox");
        const wxString pretty = Lightbox("PrettyPhoto");
        wxFileName::Mkdir(pretty, 0755, wxPATH_MKDIR_FULL);
        WriteText(pretty + "/lightbox.ini",
                  "[init]\nscript=$(\"a[rel^='prettyPhoto_$ID$']\").prettyPhoto({$SETTINGS$});\nsettings=theme: 'x'\n"
                  "[attribute]\nrel=prettyPhoto_$ID$[$ID$]\n");
        WriteText(pretty + "/jquery.prettyPhoto.js", "/* fixture */\n");
        const wxString cycle = Lightbox("cycle");
        wxFileName::Mkdir(cycle + "/images/deep", 0755, wxPATH_MKDIR_FULL);
        WriteText(cycle + "/lightbox.ini", "[init]\nscript=$('#$ID$').cycle({$SETTINGS$}); // $WIDTH$x$HEIGHT$ $HOME\n"
                                           "settings=fx: 'fade'\n[attribute]\nrel=$ID$\n");
        WriteText(cycle + "/cycle.css", "a{}\n");
        WriteText(cycle + "/images/a.png", "A");
        WriteText(cycle + "/images/deep/b.png", "B");
        WriteText(cycle + "/images/deep/nodot", "C");
    }
    ~CGalleryResources()
    {
        if (m_hadResources)
            wxSetEnv("BRISEL_RESOURCES_DIR", m_previous);
        else
            wxUnsetEnv("BRISEL_RESOURCES_DIR");
    }
    CGalleryResources(const CGalleryResources&) = delete;
    CGalleryResources& operator=(const CGalleryResources&) = delete;

    wxString Path() const { return m_dir.Path(); }
    wxString Lightbox(const wxString& style) const { return m_dir.Path() + "/lightbox/" + style; }

    // A frame style whose eight tiles are width pixels thick, each in a
    // colour of its own.
    void WriteFrame(const wxString& style, int width)
    {
        const wxString folder = m_dir.Path() + "/gallery/" + style;
        wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
        const char* tiles[] = {"left", "topleft", "top", "topright", "right", "bottomright", "bottom", "bottomleft"};
        int shade = 40;
        for (const char* tile : tiles)
        {
            wxImage image(width, width, false);
            image.SetRGB(wxRect(0, 0, width, width), 200, static_cast<unsigned char>(shade), 0);
            shade += 20;
            image.SaveFile(folder + "/" + tile + ".png", wxBITMAP_TYPE_PNG);
        }
    }

    // The program's own lightbox style, copied from its resources (the
    // publisher copies no links); false when the resources lack it.
    bool UseShippedLightbox(const wxString& style)
    {
        const wxString from = m_previous + "/lightbox/" + style;
        if (!m_hadResources || !wxDirExists(from))
            return false;
        const wxString to = Lightbox(style);
        wxFileName::Mkdir(to, 0755, wxPATH_MKDIR_FULL);
        wxArrayString files;
        wxDir::GetAllFiles(from, &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            if (!wxCopyFile(file, to + "/" + wxFileName(file).GetFullName()))
                return false;
        return !files.empty();
    }

private:
    void CopyFixtureStyle(const wxString& style)
    {
        const wxString from = testutil::FixturePath("gallery/lightbox/" + style);
        const wxString to = Lightbox(style);
        wxFileName::Mkdir(to, 0755, wxPATH_MKDIR_FULL);
        wxArrayString files;
        wxDir::GetAllFiles(from, &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            wxCopyFile(file, to + "/" + wxFileName(file).GetFullName());
    }

    testutil::CTempDir m_dir;
    bool m_hadResources = false;
    wxString m_previous;
};

inline CBriselPageItem* AddPage(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id)
{
    auto* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    item->m_Page.m_strExtension = "html";
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_strLanguage = "en";
    item->m_Page.m_strCharset = "UTF-8";
    item->m_Page.m_strTitle = name;
    item->m_Page.m_bAutoPageSize = false;
    item->m_Page.m_sizePage = wxSize(970, 900);
    item->m_Page.m_colBackground = *wxWHITE;
    item->m_Page.m_colText = *wxBLACK;
    item->m_Page.m_strFontFamily = "Arial";
    item->m_Page.m_nFontSize = 10;
    item->m_Page.m_dtLastChange = wxDateTime(1, wxDateTime::Mar, 2024);
    if (parent)
        parent->m_arrChildren.push_back(item);
    else
        doc.m_arrPageItems.push_back(item);
    return item;
}

inline CWebPhotoGallery* AddGallery(CBriselDoc& doc, CBriselPageItem* item, const wxRect& rect,
                                    const std::vector<wxString>& files)
{
    auto* gallery = new CWebPhotoGallery(rect);
    doc.Add(item, gallery);
    for (const wxString& file : files)
        gallery->AddImage(file);
    return gallery;
}
} // namespace gallerytest
