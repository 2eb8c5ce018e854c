// The gallery kinds: photo album, photo gallery and slide show.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/slideshow/WebSlideShow.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// Fills a new album with sample entries of three fields: file, title and description. The numbers
// shown count from 1, so the first picture gets "Picture 1" and "The picture number 1". An object
// of another class is left alone.
void ExampleAlbum(CBriselObject* object, const std::vector<wxString>& pictures)
{
    if (auto* album = wxDynamicCast(object, CWebPhotoAlbum))
        for (size_t i = 0; i < pictures.size(); ++i)
            album->m_Images.Add(pictures[i] + wxString::Format("|Picture %zu|The picture number %zu", i + 1, i + 1));
}

// Gallery entries have two fields, file and title. LoadImages runs once, after the whole list is
// in place.
void ExampleGallery(CBriselObject* object, const std::vector<wxString>& pictures)
{
    if (auto* gallery = wxDynamicCast(object, CWebPhotoGallery))
    {
        for (size_t i = 0; i < pictures.size(); ++i)
            gallery->m_Images.Add(pictures[i] + wxString::Format("|Picture %zu", i + 1));
        gallery->LoadImages();
    }
}

// A slide is spread over three lists that belong together by index, so each pass adds one element
// to every list; leaving one out would shift the links or titles of later slides. The first image
// is reloaded only when the files are known.
void ExampleSlideShow(CBriselObject* object, const std::vector<wxString>& pictures)
{
    if (auto* show = wxDynamicCast(object, CWebSlideShow))
    {
        for (size_t i = 0; i < pictures.size(); ++i)
        {
            show->m_Files.Add(pictures[i]);
            show->m_Links.Add("|");
            show->m_Titles.Add(wxString::Format("Slide %zu", i + 1));
        }
        show->ReloadFirstImage();
    }
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindReadsOtherPages(KindDrawsText({"CWebPhotoAlbum", 16025, EKindGroup::Images, 3, 3, wxTRANSLATE("Photo Album"), nullptr,
     "toolbox_photoalbum_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0, EKindAction::None, ExampleAlbum})),
    // A click on a picture opens it large.
    KindReadsOtherPages(KindDrawsText({"CWebPhotoGallery", 16026, EKindGroup::Images, 4, 4, wxTRANSLATE("Photo Gallery"), nullptr,
     "toolbox_gallery_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0, EKindAction::Click, ExampleGallery})),
    // It moves on to its next picture by itself.
    KindReadsOtherPages(KindDrawsText({"CWebSlideShow", 16031, EKindGroup::Images, 7, 7, wxTRANSLATE("Slide Show"), nullptr, "toolbox_slideshow_png",
     100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Wait, ExampleSlideShow})),
};
} // namespace

// The table is handed out by address together with its length. It has static storage, so the
// address stays valid, and a descriptor added to the table is counted without a change here.
CKindFamily GalleryKinds()
{
    return {kKinds, std::size(kKinds)};
}
