// The Graphite theme of the drop-down menu bar: the theme object and the
// separators the menu script takes.
var cmGraphite =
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
   offsetHMainAdjust: [0, 1],
   offsetVMainAdjust: [1, 0],
   offsetSubAdjust: [0, -1]
};
var cmGraphiteHSplit = [_cmNoClick, '<td colspan="3" class="GraphiteMenuSplit"><div class="GraphiteMenuSplit"><\/div><\/td>'];
var cmGraphiteMainHSplit = [_cmNoClick, '<td colspan="3" class="GraphiteMenuSplit"><div class="GraphiteMenuSplit"><\/div><\/td>'];
var cmGraphiteMainVSplit = [_cmNoClick, '<div class="GraphiteMenuVSplit">|<\/div>'];
