/*
 * Builds a complete web page around the objects of one page item, saves it beside the files they
 * need, and puts a known entry into the shared gradient library. WritePage runs the generator's
 * object pass first, then gathers each object's files, script names and ready script, and finally
 * joins them with the generator's body markup.
 */
#include "DrawingSite.h"

#include "app/BriselApp.h"
#include "core/Resources.h"
#include "html/HtmlGenerator.h"
#include "model/GradientColor.h"
#include "objects/BriselObject.h"
#include "tests/html/GeneratorSections.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace drawingtest
{
void WritePage(CBriselPageItem& item, const wxString& folder, const wxString& file)
{
    CHtmlGenerator generator;
    // With centring and the container off, elements stand at their own rectangles' coordinates,
    // which the position checks rely on.
    generator.m_bCenterInBrowser = false;
    generator.m_bCenterVertically = false;
    generator.m_bUseContainer = false;
    // The counter is static and would otherwise carry on from a page written earlier.
    CHtmlGenerator::ResetZIndex();
    CPageTexts texts;
    CHtmlGeneratorSections::ObjectPass(generator, item.m_Page.m_arrObjects, folder, texts);
    wxArrayString resources;
    wxString ready;
    for (CBriselObject* object : item.m_Page.m_arrObjects)
    {
        // A fresh copy for each object, so nothing done to the argument carries over to the next.
        wxString target = folder;
        object->CopyObjectSpecificFiles(target, false);
        object->IncludeResource(resources);
        ready += object->GetDocumentReadyScript();
    }
    wxString scripts;
    wxFileName::Mkdir(folder + "/js", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (const wxString& name : resources)
    {
        wxCopyFile(GetResourcesFolder() + "/library/" + name, folder + "/js/" + name);
        scripts += "<script src=\"js/" + name + "\"></script>\r\n";
    }
    if (!ready.empty())
        scripts += "<script>\r\n$(document).ready(function()\r\n{\r\n" + ready + "});\r\n</script>\r\n";
    const wxString page = "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                          "<title>Drawings</title>\r\n<style>\r\nbody{margin:0;background:#FFFFFF;}\r\n" +
                          texts.m_strObjectCss.ToString() + "</style>\r\n" + scripts + "</head>\r\n<body>\r\n" +
                          generator.RenderFixedPageLayout() + "</body>\r\n</html>\r\n";
    CHtmlGenerator::SaveFile(folder + "/" + file, page, false);
}

void AddTrafficGradient()
{
    CArrayGradientColor& gradients = CBriselApp::GetGradients();
    // The library outlives a single test, so a second call must not add a duplicate.
    for (size_t i = 0; i < gradients.GetCount(); ++i)
        if (gradients[i].GetName() == "Traffic")
            return;
    CGradientColor traffic;
    traffic.SetName("Traffic");
    traffic.AddColor(wxColour(255, 0, 0), 0);
    traffic.AddColor(wxColour(0, 255, 0), 0.25);
    traffic.AddColor(wxColour(0, 0, 255), 1);
    gradients.Add(traffic);
}
} // namespace drawingtest
