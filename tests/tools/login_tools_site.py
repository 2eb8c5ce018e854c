#!/usr/bin/python3
"""Serves a published site of the login tools as a web server would and
visits it as members and strangers do, all on loopback.

    login_tools_site.py SITE_FOLDER OUT_FOLDER [PREFIX [scan|scan-sqlmap|scan-wapiti]]

The site holds, each name after PREFIX (empty, or "c_" for the pages whose
login tools were converted into form objects): login.php (the login form,
on to welcome.php), shortlogin.php (a login that lapses after 2 seconds),
welcome.php (members only, the login name, the logout), annonly.php
(members only, for ann alone), redirect.php (bob is sent on to bobpage.php),
single.php (one password, PHP form), basic.php (one password, HTTP Basic),
all with the password "lemonade". The flat-file member store usersdb.php
is made here (bob active, carl not). The HTML the pages answer with is saved
into OUT_FOLDER for the markup checker. `php -S` runs in a process group of
its own, ended at the close; every PHP notice is a failure (or the hosting
server BRISEL_WEB_SERVER names, see membership_site.py).
With "scan", only sqlmap (level 1) and wapiti's sql, xss, exec, file, crlf
and csrf modules run against the login form, within their times (the
membership module's scanner run); a missing scanner fails. "scan-sqlmap"
and "scan-wapiti" run one of the two, so that each scanner's run may be a
test case of its own.
Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from membership_site import RESULTS, Run, header, report, report_cut_wrong_waits, request, set_cookies  # noqa: E402


class LoginToolsRun(Run):
    def __init__(self, site, out, prefix, work, scan):
        # scan: None, or the scanners to run.
        Run.__init__(self, site, {}, work)
        self.out = out
        self.prefix = prefix
        self.scan = scan

    def page(self, name):
        return self.prefix + name

    def save(self, name, body):
        with open(os.path.join(self.out, self.prefix + name + '.html'), 'w') as f:
            f.write(body)

    def get(self, name, session='', extra_cookie=''):
        cookie = ('PHPSESSID=' + session) if session else ''
        if extra_cookie:
            cookie = (cookie + '; ' if cookie else '') + extra_cookie
        return request(self.port, self.page(name), cookie=cookie)

    def token_of(self, body):
        found = re.search(r'name="csrf_token" value="([0-9a-f]{64})"', body)
        return found.group(1) if found else ''

    def log_in(self, login_page, username, password, remember=False):
        status, headers, body = self.get(login_page)
        session = set_cookies(headers).get('PHPSESSID', ('', ''))[0]
        fields = [('form_name', 'loginform'), ('csrf_token', self.token_of(body)), ('username', username),
                  ('password', password)]
        if remember:
            fields.append(('rememberme', 'on'))
        status, headers, _ = request(self.port, self.page(login_page), fields, cookie='PHPSESSID=' + session)
        cookies = set_cookies(headers)
        session = cookies.get('PHPSESSID', (session, ''))[0]
        return status, header(headers, 'Location') or '', session, cookies

    def run_checks(self):
        p = self.prefix
        # A login that lapses after 2 seconds, made first so that the other
        # checks run while it lapses.
        status, location, short, _ = self.log_in('shortlogin.php', 'bob', 'secret')
        status, _, _ = self.get('welcome.php', short)
        self.check(p + 'a timed login admits at first', status == 200, str(status))
        lapses = time.time() + 3.2
        status, headers, body = self.get('login.php')
        self.save('login', body)
        self.check(p + 'the login form shows its fields and the token',
                   status == 200 and 'name="username"' in body and 'name="password"' in body and
                   len(self.token_of(body)) == 64, '%s %s' % (status, body[:600]))

        status, location, _, _ = self.log_in('login.php', 'bob', 'wrong')
        self.check(p + 'a wrong password goes to the error page', status == 302 and location.endswith('login.php'),
                   '%s %s' % (status, location))
        status, location, _, _ = self.log_in('login.php', 'carl', 'carlpass')
        self.check(p + 'an account not yet active is refused', status == 302 and location.endswith('login.php'),
                   '%s %s' % (status, location))
        status, _, _ = request(self.port, self.page('login.php'),
                               [('form_name', 'loginform'), ('username', 'bob'), ('password', 'secret')])
        self.check(p + 'a login post without the token changes nothing', status == 403, str(status))

        status, location, bob, cookies = self.log_in('login.php', 'bob', 'secret', remember=True)
        self.check(p + 'bob logs in and goes on to the welcome page',
                   status == 302 and location.endswith('welcome.php'), '%s %s' % (status, location))
        self.check(p + 'remember me keeps the user name, never the password',
                   cookies.get('username', ('', ''))[0] == 'bob' and 'secret' not in repr(cookies), repr(cookies))
        status, _, body = self.get('login.php', extra_cookie='username=%3Cb%3E%22x')
        self.check(p + 'the remembered name is filled in escaped', '&lt;b&gt;&quot;x' in body and '<b>"x' not in body,
                   body[:800])

        status, _, body = self.get('welcome.php', bob)
        self.save('welcome', body)
        self.check(p + 'the members page admits bob and greets him', status == 200 and 'Welcome bob!' in body,
                   '%s %s' % (status, body[:800]))
        status, headers, _ = self.get('welcome.php')
        self.check(p + 'the members page sends a stranger to the login',
                   status == 302 and (header(headers, 'Location') or '').endswith('login.php'), str(status))
        status, headers, _ = self.get('annonly.php', bob)
        self.check(p + 'a page for ann alone turns bob away', status in (302, 403), str(status))
        status, headers, _ = self.get('redirect.php', bob)
        self.check(p + 'the redirect rule sends bob to his page',
                   status == 302 and (header(headers, 'Location') or '').endswith('bobpage.php'),
                   '%s %r' % (status, headers))
        status, headers, _ = self.get('redirect.php')
        self.check(p + 'the redirect turns a stranger away', status in (302, 403), str(status))

        # Logging out: the form posts with its token; afterwards the members
        # page turns the old session away.
        status, _, body = self.get('welcome.php', bob)
        token = self.token_of(body)
        status, headers, _ = request(self.port, self.page('welcome.php'),
                                     [('form_name', 'logoutform'), ('csrf_token', 'x' * 64)],
                                     cookie='PHPSESSID=' + bob)
        self.check(p + 'a logout without the token is refused', status == 403, str(status))
        status, headers, _ = request(self.port, self.page('welcome.php'),
                                     [('form_name', 'logoutform'), ('csrf_token', token)], cookie='PHPSESSID=' + bob)
        new = set_cookies(headers).get('PHPSESSID', (bob, ''))[0]
        self.check(p + 'bob logs out and is sent on', status == 302 and new != bob,
                   '%s %r' % (status, headers))
        status, _, _ = self.get('welcome.php', new)
        status_old, _, _ = self.get('welcome.php', bob)
        self.check(p + 'after the logout the members page turns him away', status == 302 and status_old == 302,
                   '%s %s' % (status, status_old))

        # One password, by a PHP form.
        status, headers, body = self.get('single.php')
        self.save('single', body)
        session = set_cookies(headers).get('PHPSESSID', ('', ''))[0]
        self.check(p + 'the password page asks for the password', status == 200 and 'password protected' in body and
                   'SECRET CONTENT' not in body, body[:600])
        token = self.token_of(body)
        fields = [('form_name', 'pagepassword'), ('csrf_token', token)]
        status, _, body = request(self.port, self.page('single.php'), fields + [('password', 'lemon')],
                                  cookie='PHPSESSID=' + session)
        self.check(p + 'a wrong page password shows the error', status == 200 and 'invalid' in body and
                   'SECRET CONTENT' not in body, body[:600])
        status, headers, _ = request(self.port, self.page('single.php'), fields + [('password', 'lemonade')],
                                     cookie='PHPSESSID=' + session)
        unlocked = set_cookies(headers).get('PHPSESSID', (session, ''))[0]
        self.check(p + 'the page password unlocks with a new session id', status == 302 and unlocked != session,
                   '%s %r' % (status, headers))
        status, _, body = self.get('single.php', unlocked)
        self.check(p + 'the unlocked page shows', status == 200 and 'SECRET CONTENT' in body, body[:600])
        status, _, body = self.get('single.php', session)
        self.check(p + 'the old session id stays locked', 'SECRET CONTENT' not in body, body[:300])
        # Guessing the page password: after five wrong ones even the right
        # one is refused, saying why.
        status, headers, body = self.get('single.php')
        guesser = set_cookies(headers).get('PHPSESSID', ('', ''))[0]
        fields = [('form_name', 'pagepassword'), ('csrf_token', self.token_of(body))]
        wrong = [request(self.port, self.page('single.php'), fields + [('password', 'guess%d' % i)],
                         cookie='PHPSESSID=' + guesser)[0] for i in range(5)]
        status, headers, body = request(self.port, self.page('single.php'), fields + [('password', 'lemonade')],
                                        cookie='PHPSESSID=' + guesser)
        self.check(p + 'five wrong page passwords lock the page\'s password form', wrong == [200] * 5 and status == 429
                   and 'Too many failed logins' in body and 'SECRET CONTENT' not in body, '%r %s %s' % (wrong, status, body[:300]))

        # One password, by HTTP Basic: curl as a browser would, and the
        # header sent by hand.
        url = 'http://127.0.0.1:%d/%s' % (self.port, self.page('basic.php'))
        result = subprocess.run(['curl', '-s', '-o', '/dev/null', '-w', '%{http_code}', url], capture_output=True,
                                text=True)
        self.check(p + 'HTTP Basic without credentials answers 401', result.stdout == '401', result.stdout)
        status, headers, _ = request(self.port, self.page('basic.php'))
        self.check(p + 'the 401 names the realm', 'realm=' in (header(headers, 'WWW-Authenticate') or ''),
                   repr(headers))
        result = subprocess.run(['curl', '-s', '-u', 'anyone:lemonade', url], capture_output=True, text=True)
        self.check(p + 'curl -u with the password opens the page', 'SECRET CONTENT' in result.stdout,
                   result.stdout[:300])
        result = subprocess.run(['curl', '-s', '-o', '/dev/null', '-w', '%{http_code}', '-u', 'anyone:lemonad', url],
                                capture_output=True, text=True)
        self.check(p + 'a wrong Basic password answers 401', result.stdout == '401', result.stdout)
        req = urllib.request.Request(url, headers={
            'Authorization': 'Basic ' + base64.b64encode(b'x:lemonade:with:colons').decode()})
        try:
            with urllib.request.urlopen(req, timeout=30) as response:
                code = response.status
        except urllib.error.HTTPError as error:
            code = error.code
        self.check(p + 'a password with colons after the first is compared whole', code == 401, str(code))
        # Two wrong guesses so far; three more lock the page, the right
        # password too.
        codes = [subprocess.run(['curl', '-s', '-o', '/dev/null', '-w', '%{http_code}', '-u', 'anyone:guess%d' % i, url],
                                capture_output=True, text=True).stdout for i in range(3)]
        result = subprocess.run(['curl', '-s', '-w', '\n%{http_code}', '-u', 'anyone:lemonade', url], capture_output=True,
                                text=True)
        self.check(p + 'five wrong Basic passwords lock the page', codes == ['401'] * 3 and result.stdout.endswith('\n429')
                   and 'Too many failed logins' in result.stdout and 'SECRET CONTENT' not in result.stdout,
                   '%r %s' % (codes, result.stdout[-300:]))

        time.sleep(max(0.0, lapses - time.time()))
        status, _, _ = self.get('welcome.php', short)
        self.check(p + 'a lapsed login is turned away', status == 302, str(status))

    def run(self):
        self.seed_file(os.path.join(self.site, 'usersdb.php'))
        if not self.scan:
            # The checks count wrong passwords and measure no wait.
            report_cut_wrong_waits(self.site)
        self.start_php()
        ended = False
        try:
            if self.scan:
                self.scanners({'file': self.page('login.php')}, False, self.scan)
            else:
                self.run_checks()
            log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
            # PHP's own errors; the pages' lines for the owner (such as a
            # folder of the member file without the owner's rules files) are
            # none.
            errors = re.findall(r'PHP (?:Warning|Notice|Deprecated|Fatal|Parse)[^\n]*', log)
            self.check(self.prefix + 'no PHP error in the server log', not errors, '\n'.join(errors)[:800])
            self.server_log_check()
        finally:
            ended = self.stop_php()
        report(ended, 'the server and its workers are ended with their process group')


def main():
    site, out = sys.argv[1], sys.argv[2]
    prefix = sys.argv[3] if len(sys.argv) > 3 else ''
    scans = {'scan': ('sqlmap', 'wapiti'), 'scan-sqlmap': ('sqlmap',), 'scan-wapiti': ('wapiti',)}
    scan = scans.get(sys.argv[4]) if len(sys.argv) > 4 else None
    work = tempfile.mkdtemp(prefix='login-tools-')
    try:
        LoginToolsRun(site, out, prefix, work, scan).run()
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


if __name__ == '__main__':
    sys.exit(main())
