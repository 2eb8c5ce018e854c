/*
 * Turns the gradient array into an XML tree in memory, then stores that tree at a path. Write goes
 * through Build, which gets the text of stop colours and positions from the two local helpers.
 * UserPath only composes the per-user location; callers pass a path to Write themselves.
 */
#include "dialogs/GradientLibraryFile.h"

#include "app/BriselApp.h"
#include "core/XmlDocument.h"
#include "model/GradientColor.h"

#include <wx/filename.h>

#include <cmath>
#include <cstdlib>

namespace gradientlibrary
{
namespace
{
// "#RRGGBB"; an unset colour is written black, the colour its stop paints.
wxString ColourText(const wxColour& colour)
{
    if (!colour.IsOk())
        return "#000000";
    // Two upper-case hex digits per channel, alpha left out: (255, 128, 0) gives "#FF8000".
    return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}

// "%.2f" with a point whatever the process's numeric conventions.
wxString PositionText(double position)
{
    // llround has no defined result for NaN or infinity, so both are written as "0.00".
    if (!std::isfinite(position))
        position = 0;
    const long long hundredths = std::llround(position * 100.0);
    // The sign is printed apart because the whole part can be 0: -0.5 gives -50 hundredths, whole
    // 0, fraction 50, and so "-0.50".
    const long long whole = std::llabs(hundredths) / 100;
    const long long fraction = std::llabs(hundredths) % 100;
    return wxString::Format("%s%lld.%02lld", hundredths < 0 ? "-" : "", whole, fraction);
}
} // namespace

void Build(const CArrayGradientColor& gradients, CXmlDocument& xml)
{
    // Clears a reused document first, so old elements don't mix with the new ones.
    xml.DeleteContents();
    xml.SetEncoding("UTF-8");
    xml.m_Root.m_Name = "gradient_styles";
    for (size_t i = 0; i < gradients.GetCount(); ++i)
    {
        const CGradientColor& gradient = gradients[i];
        CXmlElement* element = xml.AddElement(&xml.m_Root, "gradient");
        element->SetAttribute("name", gradient.GetName());
        element->RenderAttributes();
        for (int stop = 0; stop < gradient.GetCount(); ++stop)
        {
            CXmlElement* color = xml.AddElement(element, "color");
            color->SetAttribute("value", ColourText(gradient.GetColor(stop)));
            color->SetAttribute("position", PositionText(gradient.GetPosition(stop)));
            color->RenderAttributes();
        }
    }
}

bool Write(const CArrayGradientColor& gradients, const wxString& path, wxString& error)
{
    CXmlDocument xml;
    Build(gradients, xml);
    return xml.Store(path, &error);
}

wxString UserPath()
{
    return wxFileName(CBriselApp::GetUserDataFolder(), FileName()).GetFullPath();
}
} // namespace gradientlibrary
