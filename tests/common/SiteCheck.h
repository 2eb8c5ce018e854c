// Checks of generated sites by their real consumers: the Nu Html Checker for
// the markup, headless Chromium (driven by playwright-core) for script
// errors, failed requests and where elements land. Both run through the node
// scripts of tests/tools; they need the packages that `make test`'s set-up
// installs (Java, Chromium, npm ci).
#pragma once

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <vector>

namespace sitecheck
{
// One message of the Nu Html Checker.
struct CHtmlMessage
{
    wxString m_strType; // "error", or "info"/"warning" were they asked for
    wxString m_strFile; // relative to the checked folder
    long m_nLine = 0;
    long m_nColumn = 0;
    wxString m_strText;
};

struct CValidation
{
    bool m_bRan = false; // false: the checker could not run (see m_strError)
    wxString m_strError;
    std::vector<CHtmlMessage> m_arrMessages;
};

// Checks files (relative to folder), or every .html/.htm file below folder
// when files is empty, in one run of the checker; only errors are reported,
// and warnings too (type "warning") when asked for.
CValidation ValidateHtml(const wxString& folder, const std::vector<wxString>& files = {}, bool warnings = false);

// An element's box in document coordinates (CSS pixels).
struct CElementBox
{
    double m_dLeft = 0;
    double m_dTop = 0;
    double m_dWidth = 0;
    double m_dHeight = 0;
    bool m_bShown = true; // neither it nor an element around it is hidden (display, visibility)
};

// One page to load and the ids of the elements whose boxes are wanted.
struct CPageRequest
{
    wxString m_strPage; // path relative to the folder, e.g. "index.html"
    std::vector<wxString> m_arrElementIds;
    int m_nWindowWidth = 0; // the browser window's width in pixels; 0: 1280
    // When set, the whole page as drawn, once reported, is saved to this PNG
    // file in the same load.
    wxString m_strShot = wxString();
};

// One img element of a loaded page: its address and the size of the picture
// the browser decoded (0 x 0 when it could not show one).
struct CImageReport
{
    wxString m_strAddress;
    long m_nNaturalWidth = 0;
    long m_nNaturalHeight = 0;
};

struct CPageReport
{
    wxString m_strPage;
    int m_nWindowWidth = 0;   // the width of the window it was loaded in
    double m_dPageWidth = 0;  // the document's width (its scroll width)
    std::vector<wxString> m_arrConsoleErrors; // console errors and uncaught script errors
    std::vector<wxString> m_arrFailedRequests; // "address  reason"
    std::map<wxString, CElementBox> m_mapBoxes; // found elements only
    std::vector<CImageReport> m_arrImages;      // in document order
    wxString m_strShot;                         // the picture saved, as asked for
    bool HasBox(const wxString& id) const { return m_mapBoxes.count(id) != 0; }
};

struct CBrowserCheck
{
    bool m_bRan = false; // false: the browser could not run (see m_strError)
    wxString m_strError;
    std::vector<CPageReport> m_arrPages; // in the order asked for
    // The report of the page loaded in a window of that width; with 0, the
    // first report of the page.
    const CPageReport* Find(const wxString& page, int windowWidth = 0) const;
};

// Serves folder on 127.0.0.1 and loads every page in one headless Chromium.
CBrowserCheck CheckInBrowser(const wxString& folder, const std::vector<CPageRequest>& pages);

// Loads the page file in headless Chromium and saves each element as drawn
// to outFolder/<id>.png. Returns the ids that were captured (an id without
// an element or a box is left out); false with error when the browser could
// not run.
bool CaptureElements(const wxString& pageFile, const wxString& outFolder, const std::vector<wxString>& ids,
                     std::vector<wxString>& captured, wxString& error);

// GoogleTest helpers: the page loaded without console errors and failed
// requests, and every img element shows a picture; the element's box is (left, top, width, height) to within half
// a pixel.
::testing::AssertionResult PageIsClean(const CPageReport& report);
::testing::AssertionResult ElementIsAt(const CPageReport& report, const wxString& id, double left, double top,
                                       double width, double height);
// No checker message, listed in full otherwise.
::testing::AssertionResult HtmlIsValid(const CValidation& validation);

// Runs one of the node scripts of tests/tools with args; its standard output
// as lines. False when it could not run or failed (its output in error).
bool RunTool(const wxString& script, const std::vector<wxString>& args, wxArrayString& lines, wxString& error);

// Where Chromium scrolls page (of the published site in folder site) for
// each anchor name, followed from the page's top as the address bar's
// "page#two%20words" does: the scroll positions in order, read once the
// browser has drawn the page scrolled. False when the browser could not
// run or a step failed (said in error).
bool ScrollPlacesOfAnchors(const wxString& site, const wxString& page, const std::vector<wxString>& names,
                           std::vector<wxString>& places, wxString& error);
} // namespace sitecheck
