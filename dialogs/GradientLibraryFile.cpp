#include "dialogs/GradientLibraryFile.h"

#include "app/BriselApp.h"
#include "core/XmlDocument.h"
#include "model/GradientColor.h"

#include <wx/filename.h>

namespace gradientlibrary
{
namespace
{
// "#RRGGBB"; an unset colour is written black, the colour its stop paints.
wxString ColourText(const wxColour& colour)
{
    if (!colour.IsOk())
        return "#000000";
    return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}
} // namespace

void Build(const CArrayGradientColor& gradients, CXmlDocument& xml)
{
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
            color->SetAttribute("position", wxString::FromCDouble(gradient.GetPosition(stop), 2));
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
