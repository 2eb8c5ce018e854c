// CWebSlideShow's files in the published site: the scripts its page loads,
// and the copies of its pictures, of the local files its slides link to, of
// its lightbox style and of its buttons.
#include "objects/slideshow/WebSlideShow.h"

#include "core/FileHelpers.h"
#include "core/LightboxStyle.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "objects/carousel/WebCarousel.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

void CWebSlideShow::IncludeResource(wxArrayString& files)
{
    // jQuery comes first because the scripts after it are plugins that need it loaded. AddIfUnique
    // keeps a script that is already in the list from being added again.
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    const int e = m_Effect;
    // Tested before the type, so these effects bring their script with them for a lightbox or belt
    // as well.
    if (e == 20 || e == 21 || e == 28)
        AddIfUnique(files, wxS("jquery.2dtransform.js"));
    if (m_Type == TypeSequence || m_Type == TypeRandom)
    {
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
        if (e == 23 || e == 24 || (e >= 28 && e <= 32))
            AddIfUnique(files, wxS("jquery.ui.effect-bars.min.js"));
        if (e == 22 || e == 28)
            AddIfUnique(files, wxS("jquery.ui.effect-blast.min.js"));
        if (e == 35)
            AddIfUnique(files, wxS("jquery.ui.effect-explode.min.js"));
        // These eight go with every sequence or random slide show, whatever its effect; the tests
        // around them add the scripts that only some effects need.
        for (const wxChar* name :
             {wxS("jquery.ui.effect-blind.min.js"), wxS("jquery.ui.effect-bounce.min.js"),
              wxS("jquery.ui.effect-clip.min.js"), wxS("jquery.ui.effect-drop.min.js"),
              wxS("jquery.ui.effect-fade.min.js"), wxS("jquery.ui.effect-fold.min.js"),
              wxS("jquery.ui.effect-scale.min.js"), wxS("jquery.ui.effect-slide.min.js")})
            AddIfUnique(files, name);
        if (e == 8 || (e >= 25 && e <= 28))
            AddIfUnique(files, wxS("jquery.ui.effect-squares.min.js"));
        // Added after the effect scripts, so those stand before it in the list.
        AddIfUnique(files, wxS("bz.slideshow.min.js"));
    }
    if (m_Type == TypeConveyerBelt)
        AddIfUnique(files, wxS("bz.conveyerbelt.min.js"));
}

bool CWebSlideShow::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Cleared before the early return, so a message from an earlier publish does not outlive it.
    m_strPublishError.clear();
    // When only changes are wanted and the assets have none, nothing is copied and that counts as
    // success.
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    // Evens out the lists so that m_Links has an entry for each picture in the loop below.
    EvenLists();
    wxArrayString failed;
    // Keeps wxWidgets from reporting each failed copy by itself; the names are gathered in
    // "failed" and reported once at the end.
    wxLogNull quiet;
    const std::vector<wxString> published = GetPublishedNames();
    for (size_t i = 0; i < m_Files.size(); ++i)
    {
        wxString address = SplitText(m_Links[i], 0, '|');
        // Done before the picture is looked at, so the linked file is handled even for a slide
        // whose picture is a web address.
        CopyLinkedFile(folder, address);
        const wxString& file = m_Files[i];
        if (file.empty() || IsURL(file))
            continue;
        const wxString source = m_pDoc ? m_pDoc->GetAbsolutePath(file) : file;
        // The copy takes the name the page's markup gives it.
        const wxString name = published[i];
        const wxString sub = PrepareImagesFolder(folder, name);
        wxFileName target(folder, wxString());
        if (!sub.empty())
            target.AppendDir(sub);
        target.SetFullName(name);
        // The order matters: nothing is copied unless the name is plain and the source exists. The
        // last argument lets the copy replace one from an earlier publish. A failure is noted and
        // the loop goes on to the next picture.
        if (!IsPlainFileName(name) || !wxFileExists(source) || !wxCopyFile(source, target.GetFullPath(), true))
            failed.Add(file);
    }

    const wxString style = m_Type == TypeLightbox ? GetEffectiveLightboxStyle() : wxString();
    if (!style.empty())
    {
        // The style's own folder is made before its files are copied into it.
        MakeSureDirectoryPathExists(wxFileName(folder, style).GetFullPath());
        if (!CopyLightboxStyle(style, folder))
            failed.Add(style);
    }

    if (m_ShowNavigation && (m_Type == TypeSequence || m_Type == TypeRandom))
    {
        for (bool next : {false, true})
        {
            const wxString file = ResolveButtonFile(next);
            if (!file.empty())
            {
                // A button on the web is used from its address, so there is nothing to copy.
                if (IsURL(file))
                    continue;
                if (!wxFileExists(file) || !PublishFile(folder, file))
                    failed.Add(file);
                continue;
            }
            const wxString name = next ? wxS("carousel_next.png") : wxS("carousel_back.png");
            const wxString sub = PrepareImagesFolder(folder, wxS("x.png"));
            wxFileName target(folder, wxString());
            if (!sub.empty())
                target.AppendDir(sub);
            target.SetFullName(name);
            const wxString builtIn = CWebCarousel::GetBuiltInButtonPath(next);
            // The built-in button is copied from its file where that exists; otherwise the picture
            // in memory is saved as a PNG. Either way it gets the name GetButtonSource writes into
            // the page.
            const bool written = wxFileExists(builtIn)
                                     ? wxCopyFile(builtIn, target.GetFullPath(), true)
                                     : CWebCarousel::GetBuiltInButton(next).SaveFile(target.GetFullPath(),
                                                                                      wxBITMAP_TYPE_PNG);
            if (!written)
                failed.Add(target.GetFullPath());
        }
    }

    if (failed.empty())
        return true;
    // Publishing goes on; the files that are missing from the site are
    // listed in its result.
    wxString list;
    // Each name is quoted and a comma goes before all but the first: "a.jpg", "b.jpg".
    for (const wxString& name : failed)
        list << (list.empty() ? wxString() : wxString(wxS(", "))) << wxS("\"") << name << wxS("\"");
    m_strPublishError =
        wxString::Format(_("These files of the slide show '%s' could not be published: %s"), m_strID, list);
    return false;
}
