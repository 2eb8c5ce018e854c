// The inspector rows of the form: their fixed internal names. The shown
// labels are the translations of these names; the rows are found by name,
// so filling, applying and hiding work alike in every interface language.
// Two categories carry a trailing blank so that they differ from the rows
// they hold ("Web Storage " holds "Web Storage").
#pragma once

#include "objects/form/WebForm.h"
#include "objects/ui/BoxRows.h"

namespace FormRows
{
// Categories
inline constexpr char Background[] = "Background";
inline constexpr char Border[] = "Border";
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char FormProcessor[] = "Form Processor";
inline constexpr char FormProcessorAdvanced[] = "Form Processor Advanced";
inline constexpr char WebStorageCategory[] = "Web Storage ";
inline constexpr char EventsCategory[] = "Events ";
// Background
inline constexpr char BackgroundMode[] = "Background Mode";
inline constexpr char BackgroundColor[] = "Background Color";
inline constexpr char BackgroundImage[] = "Background Image";
inline constexpr char BackgroundSize[] = "Background Size";
inline constexpr char GradientColor[] = "Gradient Color";
inline constexpr char GradientName[] = "Gradient Name";
inline constexpr char GradientStyle[] = "Gradient Style";
inline constexpr char HorizontalAlignment[] = "Horizontal Alignment";
inline constexpr char Repeat[] = "Repeat";
inline constexpr char VerticalAlignment[] = "Vertical Alignment";
// Border
inline constexpr char BorderColor[] = "Border Color";
inline constexpr char BorderRadius[] = "Border Radius";
inline constexpr char BorderStyle[] = "Border Style";
inline constexpr char BorderWidth[] = "Border Width";
// Miscellaneous
inline constexpr char AcceptCharset[] = "Accept Charset";
inline constexpr char Action[] = "Action";
inline constexpr char EncodingType[] = "Encoding Type";
inline constexpr char HiddenFields[] = "Hidden Fields";
inline constexpr char Method[] = "Method";
inline constexpr char Name[] = "Name";
inline constexpr char Target[] = "Target";
// Form processor
inline constexpr char EnableFormProcessor[] = "Enable Form Processor";
inline constexpr char EmailAddress[] = "Email Address";
inline constexpr char EmailCC[] = "Email CC";
inline constexpr char EmailBCC[] = "Email BCC";
inline constexpr char Subject[] = "Subject";
inline constexpr char Message[] = "Message";
inline constexpr const char* SuccessPage = CWebForm::SuccessPageRow;
inline constexpr const char* ErrorPage = CWebForm::ErrorPageRow;
inline constexpr char UploadFilesToFolder[] = "Upload Files to Folder";
inline constexpr char UploadFolder[] = "Upload Folder";
inline constexpr char UploadMaxFileSize[] = "Upload Max File Size";
// Form processor, advanced
inline constexpr char AutoResponder[] = "Auto Responder";
inline constexpr char AutoResponderFrom[] = "Auto Responder From";
inline constexpr char AutoResponderMessage[] = "Auto Responder Message";
inline constexpr char AutoResponderSubject[] = "Auto Responder Subject";
inline constexpr char CSV[] = "CSV";
inline constexpr char CSVFilename[] = "CSV Filename";
inline constexpr char CSVSeparator[] = "CSV Separator";
inline constexpr char MySQL[] = "MySQL";
inline constexpr char MySQLDatabase[] = "MySQL Database";
inline constexpr char MySQLPassword[] = "MySQL Password";
inline constexpr char MySQLServer[] = "MySQL Server";
inline constexpr char MySQLTable[] = "MySQL Table";
inline constexpr char MySQLUsername[] = "MySQL Username";
inline constexpr char IncludeIPAddress[] = "Include IP Address";
inline constexpr char PostsPerHour[] = "Posts per Hour per Address";
inline constexpr char MailEngine[] = "Mail Engine";
inline constexpr char SMTPHost[] = "SMTP Host";
inline constexpr char SMTPPort[] = "SMTP Port";
inline constexpr char SMTPUsername[] = "SMTP Username";
inline constexpr char SMTPPassword[] = "SMTP Password";
inline constexpr char SMTPSecure[] = "SMTP Server Secure Connection";
inline constexpr char SMTPAuthentication[] = "SMTP Authentication";
// Web storage and events
inline constexpr char WebStorage[] = "Web Storage";
inline constexpr char WebStorageType[] = "Web Storage Type";
inline constexpr char Events[] = "Events";

// The entries of the form's own choice rows, untranslated, in the order of
// the numbers they store: the rows offer them, and a form read from a
// project keeps each number within them (ClampStoredNumbers). Its
// background and border rows are those of objects/ui/BoxRows.h.
// Shown as written in every language, as the processor writes them.
inline constexpr const char* Methods[] = {"POST", "GET"};
inline constexpr const char* CSVSeparators[] = {"comma", "semi-colon"};
inline constexpr const char* MailEngines[] = {"default", "mail", "qmail", "sendmail", "SMTP"};
inline constexpr const char* SMTPSecureConnections[] = {"ssl", "tls", "none"};
inline constexpr const char* WebStorageTypes[] = {"Local storage", "Session storage"};
} // namespace FormRows
