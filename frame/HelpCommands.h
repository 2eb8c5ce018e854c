// The Help menu's commands the main window carries out itself: the help
// document, the about box, the support forum and web site, the update check.
// Documents and addresses open through CBrowserLauncher.
#pragma once

#include <wx/aboutdlg.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

class CHelpCommands
{
public:
    // The maker's addresses.
    static const char* const SupportForumAddress;
    static const char* const WebSiteAddress;

    // The help document for the interface language: "<name>.pdf" in the
    // resources folder, or in the language's sub-folder when that holds the
    // language's catalogue "<name>.mo" and its own PDF. An extension's own
    // document "<definition name>.pdf" in "extensions" of the user data
    // folder replaces it when extensionDefinition is given and it exists.
    static wxString HelpDocumentPath(const wxString& resources, const wxString& language,
                                     const wxString& userData, const wxString& extensionDefinition);

    // The user guide as HTML for the interface language:
    // "help/index.html" in the resources folder, or in the language's
    // sub-folder when that holds the catalogue and a guide of its own.
    static wxString HelpGuidePath(const wxString& resources, const wxString& language);

    // Opens the user guide in the browser chosen for previews (the first of
    // the preview list that starts; the default web browser when none is
    // set up or none starts), or an extension's
    // own document with the system's application for it
    // (extensionDefinition: the definition file of the selected extension
    // object, or ""); the printed guide when the
    // HTML one is missing. A document that is missing or could not be
    // opened is reported through report; false then.
    static bool OnHelp(const wxString& language, const wxString& extensionDefinition,
                       const std::function<void(const wxString&)>& report);
    static bool OnHelpOnlineSupport();
    static bool OnHelpVisitWebsite();
    // The update check, which also says when this version is current.
    static void OnHelpCheckForUpdates(wxWindow* parent);

    // What the about box shows.
    static wxAboutDialogInfo AboutInfo();
    static void OnAbout(wxWindow* parent);
};
