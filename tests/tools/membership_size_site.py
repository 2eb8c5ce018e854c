#!/usr/bin/python3
"""A member file of 200,000 members on the members' sites that
membership_guards_site.py serves (see MembershipGuardsTestSite.h), as
hosting runs them: PHP under a memory_limit of 16 MB, reached straight
(each visitor at an address of the loopback of its own) and behind nginx
ending TLS (each visitor at the address X-Forwarded-For names), all on
loopback.

The file (22 MB, bigger than the memory limit) is laid down by the harness
itself, sealed as a change of the pages leaves it and without a seal as its
owner uploads it, afresh before each request, so that each meets the file
as it was laid: two members' logins (one on the file's first lines, one on
its last), a sign-up, a change of a member's own profile and the
administration page's list each answer as they do beside a small file, no
worker runs out of memory, and the file keeps every member.

    membership_size_site.py FOLDER MYSQL_PORT

Run with BRISEL_WEB_SERVER naming a hosting server of web_servers.py (not
"php"). Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at
the end.
"""
import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_site import member_lines, run_in_work_folder  # noqa: E402
from membership_strangers_site import Browser, StrangersSite  # noqa: E402
import process_groups  # noqa: E402

MEMBERS = 200000
GUARD = '<?php http_response_code(404); __halt_compiler();'
LOGIN = 'a/login.php'
ADMIN = 'a/fileadmin.php'
PER_PAGE = 100


class SizeSite(StrangersSite):
    def __init__(self, folder, mysql_port, work):
        StrangersSite.__init__(self, folder, mysql_port, work)
        self.hosting_workers = 8
        self.round = 0

    def start_php(self, workers=None, options=()):
        return StrangersSite.start_php(self, workers or self.hosting_workers,
                                       tuple(options) + ('-d', 'memory_limit=16M'))

    def https(self, page, browser, fields=None, headers=None):
        """A request of browser: straight from its own address of the
        loopback ("127."), or through the proxy."""
        if browser.address.startswith('127.'):
            return self.from_address(self.port, page, browser, fields, headers)
        return StrangersSite.https(self, page, browser, fields, headers)

    # ---- The file -------------------------------------------------------------------

    def make_body(self):
        """The lines of the file once: the site's members (alice, ...) and
        200,000 more, the last with a password of its own."""
        digest = self.hash('manypass')
        lines = [line for line in member_lines(self.member_file)[1:] if line.count('|') >= 4]
        lines += ['many%d|%s|many%d@example.com|Many %d|1|NA' % (i, digest, i, i) for i in range(MEMBERS - 1)]
        lines.append('many%d|%s|last@example.com|The Last|1|NA' % (MEMBERS - 1, self.hash('lastpass')))
        self.body = ('\r\n'.join(lines) + '\r\n').encode()
        self.count = len(lines)

    def lay(self, sealed):
        """The file written over in place (it stays the owner's, with his
        mode), sealed or as an owner uploads it."""
        head = GUARD + '\r\n'
        if sealed:
            head += '#members %d %s\r\n' % (len(self.body), hashlib.sha256(self.body).hexdigest())
        with open(self.member_file, 'r+b') as f:
            f.truncate(0)
            f.write(head.encode())
            f.write(self.body)

    def names(self):
        return [line.split('|')[0] for line in member_lines(self.member_file) if line.count('|') >= 4]

    def file_admin(self):
        """The administration page on the member file: the site's page (on
        its MySQL table) as published, the store it names being the one
        the flat file's login names (the page is the same for either store
        but for that line)."""
        with open(os.path.join(self.folder, 'a', 'login.php'), encoding='utf-8') as f:
            store = re.search(r"\$member_store = array\('type' => 'file'.*?\);\r?\n", f.read()).group(0)
        with open(os.path.join(self.folder, 'a', 'loginadmin.php'), encoding='utf-8', newline='') as f:
            page = f.read()
        page, replaced = re.subn(r"\$member_store = array\('type' => 'mysql'.*?\);\r?\n", lambda _: store, page, count=1)
        if replaced != 1:
            raise RuntimeError('the administration page names no store')
        path = os.path.join(self.folder, ADMIN)
        with open(path, 'w', encoding='utf-8', newline='') as f:
            f.write(page)
        os.chmod(path, 0o644)

    # ---- What visitors do -------------------------------------------------------------

    def address(self, way):
        self.round += 1
        return '127.70.%d.%d' % (self.round // 200, self.round % 200 + 1) if way == 'straight' \
            else '2001:db8:70::%x' % self.round

    def logged_in(self, way, name, password):
        browser = Browser(self.address(way))
        return self.knock(self.DOORS['the login form on a flat file'], browser, password, name), browser

    def signed_up(self, way, name):
        browser = Browser(self.address(way))
        token = self.token('a/join.php', browser)
        status, headers, body = self.https('a/join.php', browser, [
            ('form_name', 'signupform'), ('fullname', 'New Member'), ('username', name), ('password', 'newpass1'),
            ('confirmpassword', 'newpass1'), ('email', name + '@example.com'), ('csrf_token', token)])
        if status == 302 and headers.get('location', '').endswith('guarded.php'):
            return 'kept'
        return '%s %s' % (status, body[:100])

    def profile_changed(self, way, fullname):
        answer, browser = self.logged_in(way, 'alice', 'alicepass')
        if answer != 'in':
            return 'login: ' + answer
        token = self.token('a/fprofile.php', browser)
        status, headers, body = self.https('a/fprofile.php', browser, [
            ('form_name', 'editprofileform'), ('fullname', fullname), ('username', 'alice'), ('password', ''),
            ('confirmpassword', ''), ('email', 'alice@example.com'), ('csrf_token', token)])
        if status == 302 and headers.get('location', '').endswith('guarded.php'):
            return 'kept'
        return '%s %s' % (status, body[:100])

    def admin_list(self, way, page):
        browser = Browser(self.address(way))
        answer = self.knock(('admin', ADMIN, '', 'adminpass'), browser, 'adminpass')
        if answer != 'in':
            return 'sign-in: ' + answer, ''
        status, _, body = self.https(ADMIN + ('?page=%d' % page if page > 1 else ''), browser)
        return ('%d' % status), body

    # ---- Checks -------------------------------------------------------------------------

    def round_checks(self, sealed, way):
        kind = 'sealed' if sealed else 'without a seal'
        label = '%s, a file of %d members %s (%d bytes)' % (way, self.count, kind, len(self.body))
        answers = {}
        kept = {}
        self.lay(sealed)
        answers['first'] = self.logged_in(way, 'alice', 'alicepass')[0]
        self.lay(sealed)
        answers['last'] = self.logged_in(way, 'many%d' % (MEMBERS - 1), 'lastpass')[0]
        self.lay(sealed)
        answers['wrong'] = self.logged_in(way, 'many5', 'notright')[0]
        name = 'joined%d' % self.round
        self.lay(sealed)
        answers['signup'] = self.signed_up(way, name)
        names = self.names()
        kept['signup'] = len(names) == self.count + 1 and names[-1] == name and names[0] == 'racer'
        self.lay(sealed)
        fullname = 'Alice %d' % self.round
        answers['profile'] = self.profile_changed(way, fullname)
        lines = member_lines(self.member_file)
        kept['profile'] = len([line for line in lines if line.count('|') >= 4]) == self.count \
            and any(line.startswith('alice|') and line.split('|')[3] == fullname for line in lines)
        self.lay(sealed)
        status, body = self.admin_list(way, 1)
        shown = re.sub(r'\s+', ' ', body[body.find('Members'):] if 'Members' in body else body[-1500:])[:1500]
        answers['admin'] = status
        kept['admin'] = 'Members 1 to %d of %d' % (PER_PAGE, self.count) in body and '>racer<' in body \
            and 'Next page' in body and body.count('name="action" value="delete"') == PER_PAGE
        self.lay(sealed)
        last = (self.count + PER_PAGE - 1) // PER_PAGE
        status, body = self.admin_list(way, last)
        answers['admin last'] = status
        kept['admin last'] = 'of %d' % self.count in body and '>many%d<' % (MEMBERS - 1) in body \
            and 'Previous page' in body and 'Next page' not in body
        expected = {'first': 'in', 'last': 'in', 'wrong': 'wrong', 'signup': 'kept', 'profile': 'kept', 'admin': '200',
                    'admin last': '200'}
        out_of_memory = self.server_log().count('Allowed memory size')
        self.check('%s: two members\' logins, a wrong password, a sign-up, a change of a profile and the administration '
                   'page\'s first and last pages each answer as beside a small file, the file keeps every member, and '
                   'no worker runs out of its 16 MB' % label,
                   answers == expected and all(kept.values()) and out_of_memory == 0,
                   '%r, kept %r, %d out of memory, the list: %s' % (
                       {k: v for k, v in answers.items() if v != expected[k]}, kept, out_of_memory, shown))

    def run(self):
        self.serve(self.size_checks)

    def size_checks(self):
        if self.kind == 'php':
            raise RuntimeError('run this on a hosting server: php -S sees every visitor at one address')
        self.start_proxy()
        try:
            # The first look makes PHP's own folder beside the file.
            self.knock(self.DOORS['the login form on a flat file'], Browser('127.70.250.1'), 'alicepass', 'alice')
            self.file_admin()
            self.make_body()
            for sealed in (True, False):
                for way in ('straight', 'proxy'):
                    self.round_checks(sealed, way)
        finally:
            self.check('the TLS proxy is ended with its process group', process_groups.end(self.proxy))
        self.owners_file_check('after the changes')
        self.server_log_check(self.servers)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    return run_in_work_folder('membership-size-', lambda work: SizeSite(folder, port, work).run())


if __name__ == '__main__':
    sys.exit(main())
