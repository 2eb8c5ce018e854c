// CWebPageHeader: the inspector rows of the page header, which the page
// footer shares.
#include "objects/layer/WebPageHeader.h"

#include "core/DialogHelpers.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <iterator>

void CWebPageHeader::PopulateHeaderRows(wxPropertyGridPage* page)
{
    using namespace LayerRows;
    using namespace LayerRowHelpers;
    AddCategory(page, Miscellaneous);
    AddChoice(page, LayerRows::Alignment, wxString(), Choices(LayerRows::Alignments, std::size(LayerRows::Alignments)),
              m_nAlignment,
              _("Specifies the alignment of the content of the layer if Relative horizontal sizing is enabled."));
    AddChoice(page, HeaderAnimation, _("Animation"), Choices(HeaderAnimations, std::size(HeaderAnimations)),
              m_nAnimationType, wxString());
    wxPGChoices easings;
    EnumerateEasing(easings);
    AddChoice(page, AnimationEasing, wxString(), easings, m_nAnimationEasing,
              _("You can select from more than 30 easing functions to control the animation process."));
    AddSpin(page, AnimationDelay, wxString(), m_nAnimationDelay, TimeRange.low, TimeRange.high,
            _("Specifies the duration of the animation in milli seconds."));
    AddSpin(page, AnimationDuration, wxString(), m_nAnimationDuration, TimeRange.low, TimeRange.high,
            _("Specifies the duration of the animation in milli seconds."));
    AddChoice(page, LayerRows::HeaderMode, _("Mode"), Choices(HeaderModes, std::size(HeaderModes)), m_nHeaderMode,
              _("Specifies the behavior of the object."));
    AddChoice(page, StackLevel, wxString(), Choices(StackLevels, std::size(StackLevels)), m_nStackLevel,
              _("Specifies the stack level relatively to the page content."));
}

void CWebPageHeader::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    PopulateBackground(page);
    PopulateBorder(page);
    PopulateHeaderRows(page);
    ProperyInsertShadow(page);
    PropertyGridCleanup(page->GetGrid());
    PropertyGridCleanupEx(page->GetGrid());
}

void CWebPageHeader::PropertyGridCleanupEx(wxPropertyGrid* grid)
{
    using namespace LayerRows;
    const bool animates = m_nHeaderMode == HeaderFullscreen;
    for (const char* name : {HeaderAnimation, AnimationEasing, AnimationDelay, AnimationDuration, Synchronize})
        LayerRowHelpers::Show(grid, name, animates);
    LayerRowHelpers::Show(grid, LayerRows::Alignment, true);
    // Headers and footers are placed by the page: no position or margins.
    for (const char* name : {ObjectRows::Position, ObjectRows::Margin})
        LayerRowHelpers::Show(grid, name, false);
}

bool CWebPageHeader::ApplyHeaderValue(wxPGProperty* property)
{
    using namespace LayerRows;
    const wxString name = property->GetName();
    const int number = LayerRowHelpers::IntValue(property);
    if (name == StackLevel)
        m_nStackLevel = number;
    else if (name == LayerRows::HeaderMode)
    {
        m_nHeaderMode = number;
        // The layer settings follow at once, so that everything that reads
        // them before the next page generation sees the header's placement.
        ApplyDisplayMode();
        PropertyGridCleanupEx(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == AnimationDelay)
        m_nAnimationDelay = number;
    else if (name == HeaderAnimation)
        m_nAnimationType = number;
    else if (name == AnimationDuration)
        m_nAnimationDuration = number;
    else if (name == AnimationEasing)
        m_nAnimationEasing = number;
    else if (name == Synchronize && IsFooter())
        m_bSynchronize = number != 0;
    else
        return false;
    return true;
}

bool CWebPageHeader::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CWebLayer::ApplyValue(property))
    {
        if (property->GetName() == LayerRows::BackgroundMode)
            PropertyGridCleanupEx(property->GetGrid());
        return true;
    }
    ApplyHeaderValue(property);
    return false;
}
