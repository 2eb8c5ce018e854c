// Runs the sections of a page document one at a time, so that each can be
// checked on its own working texts.
#pragma once

#include "html/HtmlGenerator.h"

#include <vector>

struct CHtmlGeneratorSections
{
    static void ObjectPass(CHtmlGenerator& generator, std::vector<CBriselObject*>& objects, const wxString& folder,
                           CPageTexts& texts)
    {
        generator.ObjectPass(nullptr, objects, folder, texts);
    }
    static void AddMediaQueries(CHtmlGenerator& generator, std::vector<CBriselObject*>& objects, CPageTexts& texts)
    {
        generator.AddMediaQueries(objects, texts);
    }
    static wxRect GetContentRect(CBriselObject* object) { return CHtmlGenerator::GetContentRect(object); }
    static void FillSlideShowPlaceholders(wxString& html, const wxRect& rect, int fullScreenMode)
    {
        CHtmlGenerator::FillSlideShowPlaceholders(html, rect, fullScreenMode);
    }
};
