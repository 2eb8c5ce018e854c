// The Sunset theme of the drop-down menu bar: the theme object and the
// separators the menu script takes.
var cmSunset =
{
   mainFolderLeft: '',
   mainFolderRight: '',
   mainItemLeft: '',
   mainItemRight: '',
   folderLeft: '',
   folderRight: '&#9656;',
   itemLeft: '',
   itemRight: '',
   mainSpacing: 0,
   subSpacing: 0,
   delay: 150,
   offsetHMainAdjust: [0, 2],
   offsetVMainAdjust: [2, 0],
   offsetSubAdjust: [0, -1]
};
var cmSunsetHSplit = [_cmNoClick, '<td colspan="3" class="SunsetMenuSplit"><div class="SunsetMenuSplit"><\/div><\/td>'];
var cmSunsetMainHSplit = [_cmNoClick, '<td colspan="3" class="SunsetMenuSplit"><div class="SunsetMenuSplit"><\/div><\/td>'];
var cmSunsetMainVSplit = [_cmNoClick, '<div class="SunsetMenuVSplit">|<\/div>'];
