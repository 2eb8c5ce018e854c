// The Ocean theme of the drop-down menu bar: the theme object and the
// separators the menu script takes.
var cmOcean =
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
var cmOceanHSplit = [_cmNoClick, '<td colspan="3" class="OceanMenuSplit"><div class="OceanMenuSplit"><\/div><\/td>'];
var cmOceanMainHSplit = [_cmNoClick, '<td colspan="3" class="OceanMenuSplit"><div class="OceanMenuSplit"><\/div><\/td>'];
var cmOceanMainVSplit = [_cmNoClick, '<div class="OceanMenuVSplit">|<\/div>'];
