#!/usr/bin/python3
"""Serves a published site's login pages as a web server would and logs in
as members, strangers and attackers do, all on loopback.

    membership_site.py SITE_FOLDER CONFIG_JSON

CONFIG_JSON:
  {"mysql_port": N, "module": "/path/membership.php",
   "pages": [{"file": "flat5.php", "mysql": false, "database": "./usersdb.php",
              "timeout": 600, "rememberme": true, "success": "welcome.html",
              "error": "sorry.html"}, ...]}

A flat-file page's database is made here (bob active, ann with an old
digest, carl not active); MySQL pages share the table "members" of the
database "membersdb" on a private MariaDB (the form processor's kit). `php -S`
runs with eight workers in a process group of its own, which is ended at
the close; its auto_prepend_file records every PHP notice as a failure.
With BRISEL_WEB_SERVER naming a server of web_servers.py other than "php",
that server serves the site instead, running PHP as its own user (the
site's files belong to the FTP account that uploaded them, and the member
files and their folders are opened to the web server as the publish log
tells the owner to); this holds for the tools built on this one too.
Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end.
"""
import concurrent.futures
import hashlib
import http.cookies
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from processor_site import free_port, start_mariadb, sql, wait_port  # noqa: E402
import process_groups  # noqa: E402
import web_servers  # noqa: E402

RESULTS = []
# The folder of its own beside the pages that a member file inside the site
# lies in (and a one-password page's counters).
MEMBER_FOLDER = 'member-data'


def placed(path):
    """Where the pages keep the member file that their settings name path
    (inside the site): in the folder of its own beside the name."""
    folder, name = os.path.split(os.path.normpath(path))
    return path if os.path.basename(folder) == MEMBER_FOLDER else os.path.join(folder, MEMBER_FOLDER, name)


def member_lines(path):
    """The lines of a member file, the seal after the guard line left out."""
    with open(path, newline='') as f:
        lines = f.read().split('\r\n')
    return [line for line in lines if not re.fullmatch(r'#members \d+ [0-9a-f]{64}', line)]


def report(ok, name, detail=''):
    RESULTS.append(ok)
    line = ('OK\t' + name) if ok else ('FAIL\t' + name + '\t' + detail.replace('\n', ' | ')[:2000])
    print(line, flush=True)


# The wait of a wrong password as the pages are published (their store's
# 'logins'): 250 ms, doubled with every failure before, up to 4 seconds.
PUBLISHED_WAIT = re.compile(r"('delay' => )250\)")


def cut_wrong_waits(folder, ms=20):
    """Gives every page under folder a wait of ms for a wrong password in
    place of the published one (doubled as before): for the checks that
    count guesses and measure no wait (the module check measures it), so
    that a guess judged wrong does not hold its answer up to 4 seconds. The
    files keep their owner and mode. The pages changed."""
    changed = 0
    for top, _, names in os.walk(folder):
        for name in names:
            if not name.endswith('.php'):
                continue
            with open(os.path.join(top, name), 'r+', newline='') as f:
                text = f.read()
                cut = PUBLISHED_WAIT.sub(lambda m: m.group(1) + '%d)' % ms, text)
                if cut != text:
                    f.seek(0)
                    f.write(cut)
                    f.truncate()
                    changed += 1
    return changed


def report_cut_wrong_waits(folder, ms=20):
    """cut_wrong_waits(folder, ms), reported as a check: it found pages to cut."""
    report(cut_wrong_waits(folder, ms) > 0, 'the login pages wait %d ms for a wrong password, doubled with every failure' % ms)


PREPEND = r'''<?php
// The request's time, by which the failed logins are counted, moved on by
// the harness past a lock-out window instead of waiting it out.
$_SERVER['REQUEST_TIME'] += (int)@file_get_contents(dirname('%(notices)s') . '/clock.txt');
error_reporting(E_ALL);
set_error_handler(function ($number, $text, $file, $line) {
   if (!(error_reporting() & $number)) { return false; }
   file_put_contents('%(notices)s', "$number $text at $file:$line\n", FILE_APPEND);
   return true;
});
// Counts the login posts that carried their visitor's token, so that a
// scanner's posts are known to have reached the login.
register_shutdown_function(function () {
   if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] === 'POST' && function_exists('MemberTokenValid')
      && session_status() == PHP_SESSION_ACTIVE && isset($_POST['form_name']) && $_POST['form_name'] === 'loginform'
      && MemberTokenValid())
   {
      file_put_contents('%(tokened)s', "1\n", FILE_APPEND);
   }
});
'''

# Helper pages of the test site: who is logged in, a sign-up, a rewrite and
# the worker's process id.
HELPERS = {
    'whoami.php': '''<?php
require %(module)s;
$logged = MemberLoggedIn(require %(stores)s);
header('Content-Type: application/json');
echo json_encode(array('logged_in' => $logged, 'session' => isset($_SESSION) ? $_SESSION : null));
''',
    'append.php': '''<?php
require %(module)s;
$s = array('type' => 'file', 'file' => __DIR__ . '/member-data/concurrent.php');
echo MemberAdd($s, array('username' => MemberQuery('name'), 'password' => 'h', 'email' => 'e', 'fullname' => 'F', 'active' => '1'));
''',
    'rewrite.php': '''<?php
require %(module)s;
$s = array('type' => 'file', 'file' => __DIR__ . '/member-data/concurrent.php');
echo MemberUpdate($s, 'username', 'seed', array('fullname' => 'Round ' . MemberQuery('round')));
''',
    'logout.php': '''<?php
require %(module)s;
MemberLogOut();
echo 'out';
''',
    'lapse.php': '''<?php
require %(module)s;
MemberSessionStart();
$_SESSION['expires_by'] = time() + (int)MemberQuery('in');
echo 'set';
''',
    'pid.php': '''<?php
usleep(300000);
echo getmypid();
''',
}


class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args, **kwargs):
        return None


OPENER = urllib.request.build_opener(NoRedirect)


def request(port, page, data=None, cookie='', raw=None):
    """GET (data None) or form-encoded POST; (status, headers list, body)."""
    body = None
    if raw is not None:
        body = raw.encode()
    elif data is not None:
        body = urllib.parse.urlencode(data).encode()
    req = urllib.request.Request('http://127.0.0.1:%d/%s' % (port, urllib.parse.quote(page, safe='/?=&')), data=body,
                                 method='POST' if body is not None else 'GET')
    if body is not None:
        req.add_header('Content-Type', 'application/x-www-form-urlencoded')
    if cookie:
        req.add_header('Cookie', cookie)
    try:
        with OPENER.open(req, timeout=60) as response:
            return response.status, response.headers.items(), response.read().decode('utf-8', 'replace')
    except urllib.error.HTTPError as error:
        return error.code, error.headers.items(), error.read().decode('utf-8', 'replace')


def set_cookies(headers):
    """name -> (value, the whole Set-Cookie line)."""
    found = {}
    for name, value in headers:
        if name.lower() == 'set-cookie':
            key, _, rest = value.partition('=')
            found[key] = (rest.split(';', 1)[0], value)
    return found


def header(headers, wanted):
    for name, value in headers:
        if name.lower() == wanted.lower():
            return value
    return None


class Run:
    # The addresses of the proxies in front of a hosting server, whose
    # X-Forwarded-For it takes the visitor's address from.
    proxies = ()

    def __init__(self, site, config, work):
        self.site = site
        self.config = config
        self.work = work

    def notices(self):
        if not os.path.exists(self.notice_file):
            return ''
        with open(self.notice_file) as f:
            text = f.read()
        os.remove(self.notice_file)
        return text

    def check(self, name, ok, detail=''):
        notices = self.notices()
        if notices:
            report(False, name, 'PHP notices: ' + notices)
        else:
            report(ok, name, detail)

    def start_php(self, ini=None):
        """Starts the run's server on the site; ini: PHP settings of the
        tool's own beside the harness's."""
        self.notice_file = os.path.join(self.work, 'notices.txt')
        self.tokened_file = os.path.join(self.work, 'tokened.txt')
        self.clock_file = os.path.join(self.work, 'clock.txt')
        self.clock = 0
        prepend = os.path.join(self.work, 'prepend.php')
        with open(prepend, 'w') as f:
            f.write(PREPEND % {'notices': self.notice_file, 'tokened': self.tokened_file})
        self.error_log = os.path.join(self.work, 'php-error.log')
        # The port the site was published for, where its address names one.
        self.port = self.config.get('port') or free_port()
        kind = os.environ.get('BRISEL_WEB_SERVER', 'php')
        if kind != 'php':
            self.php = self.start_server(kind, dict({'auto_prepend_file': prepend, 'display_errors': '1',
                                                     'session.use_strict_mode': '1'}, **(ini or {})))
            return
        env = dict(os.environ, PHP_CLI_SERVER_WORKERS='8')
        log = open(os.path.join(self.work, 'php-server.log'), 'w')
        settings = []
        for name, value in (ini or {}).items():
            settings += ['-d', '%s=%s' % (name, value)]
        self.php = process_groups.start(['php', '-d', 'auto_prepend_file=' + prepend, '-d', 'error_log=' + self.error_log,
                                         '-d', 'log_errors=1', '-d', 'display_errors=1', '-d', 'session.use_strict_mode=1']
                                        + settings + ['-S', '127.0.0.1:%d' % self.port, '-t', self.site],
                                        stdout=log, stderr=log, cwd=self.site, env=env)
        if not wait_port(self.port, 20, self.php, 'php -S', [os.path.join(self.work, 'php-server.log')]):
            raise RuntimeError('php -S did not start' + process_groups.taken_note(self.port))

    def start_server(self, kind, ini, port=None, workers=None):
        """The hosting server of kind on the site (on port, else the run's),
        PHP settings ini and the harness's own: its error log and a sessions
        folder of the run. workers: see web_servers.start."""
        port = port or self.port
        web_servers.open_to_server(self.work)
        web_servers.open_above(self.site)
        web_servers.server_file(self.error_log)
        sessions = os.path.join(self.work, 'sessions')
        os.makedirs(sessions, exist_ok=True)
        os.chmod(sessions, 0o777)
        ini = dict(ini, error_log=self.error_log, log_errors='1')
        ini['session.save_path'] = sessions
        if kind == 'nginx':
            # As many PHP-FPM pools of shared hosting have it.
            scratch = os.path.join(self.work, 'php-tmp')
            os.makedirs(scratch, exist_ok=True)
            os.chmod(scratch, 0o777)
            ini.update({'open_basedir': ':'.join([os.path.realpath(self.site), os.path.realpath(self.work)]),
                        'upload_tmp_dir': scratch, 'sys_temp_dir': scratch})
        return web_servers.start(kind, self.site, os.path.join(self.work, 'server-%d' % port), ini, port=port,
                                 workers=workers, proxies=self.proxies,
                                 behind_proxy=getattr(self, 'behind_proxy', False))

    def server_log_check(self, servers=None):
        """On hosting servers (the run's, else those given): no PHP warning
        nor a refused write in any of their logs."""
        servers = [s for s in (servers or [self.php]) if isinstance(s, web_servers.Server)]
        if not servers:
            return
        lines = ''.join(server.log_text() for server in servers).splitlines()
        warnings = [line for line in lines if re.search(r'PHP (Warning|Notice|Deprecated|Fatal|Parse)|Permission denied',
                                                        line)]
        self.check('%s: no PHP warning in any server log' % servers[0].kind, not warnings, '\n'.join(warnings)[:1500])

    def pass_window(self, seconds=3):
        """Moves the request time of every worker's next requests on by
        seconds (the prepended file reads it)."""
        self.clock += seconds
        with open(self.clock_file + '.new', 'w') as f:
            f.write(str(self.clock))
        os.replace(self.clock_file + '.new', self.clock_file)

    def stop_php(self):
        if isinstance(self.php, web_servers.Server):
            return self.php.end()
        return process_groups.end(self.php)

    # ---- Stores ------------------------------------------------------------

    def seed_file(self, path):
        """The member file the settings name path, where the pages keep it."""
        path = placed(path)
        self.member_folder(os.path.dirname(path))
        with open(path, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\n')
            f.write('bob|%s|bob@example.com|Bob O\'Neil|1|NA\r\n' % self.hash('secret'))
            f.write('ann|%s|ann@example.com|Ann|1|NA\r\n' % hashlib.md5(b'annpass').hexdigest())
            f.write('carl|%s|carl@example.com|Carl|0|NA\r\n' % self.hash('carlpass'))
        self.owners_file(path)

    def member_folder(self, folder):
        """The folder of its own that the owner makes for a member file or a
        one-password page's counters, opened to the web server as the
        publish log tells him (the folder of the pages stays his alone)."""
        if not os.path.isdir(folder):
            os.makedirs(folder)
            if os.environ.get('BRISEL_WEB_SERVER', 'php') != 'php':
                owner = os.stat(self.site)
                os.chown(folder, owner.st_uid, owner.st_gid)
        if os.environ.get('BRISEL_WEB_SERVER', 'php') != 'php':
            web_servers.open_to_server_group(folder)

    def owners_file(self, path):
        """On a hosting server: the file is the owner's, and he opens it and
        its folder to the web server as the publish log tells him: the file
        with the web server's group and mode 660."""
        if os.environ.get('BRISEL_WEB_SERVER', 'php') == 'php':
            return
        owner = os.stat(self.site)
        os.chown(path, owner.st_uid, owner.st_gid)
        web_servers.open_to_server_group(path, 0o660)
        self.member_folder(os.path.dirname(os.path.abspath(path)))

    def seed_table(self):
        sql(self.socket, "CREATE DATABASE IF NOT EXISTS membersdb; USE membersdb; DROP TABLE IF EXISTS members; "
            "CREATE TABLE members (username VARCHAR(50) NOT NULL PRIMARY KEY, password VARCHAR(255) NOT NULL, "
            "email VARCHAR(255) NOT NULL DEFAULT '', fullname VARCHAR(100) NOT NULL DEFAULT '', "
            "active TINYINT NOT NULL DEFAULT 0, code VARCHAR(32) NULL DEFAULT 'NA') CHARACTER SET utf8mb4; "
            "INSERT INTO members VALUES ('bob', '%s', 'bob@example.com', 'Bob O\\'Neil', 1, 'NA'), "
            "('ann', '%s', 'ann@example.com', 'Ann', 1, 'NA'), ('carl', '%s', 'carl@example.com', 'Carl', 0, 'NA');"
            % (self.hash('secret'), hashlib.md5(b'annpass').hexdigest(), self.hash('carlpass')))

    def hash(self, password):
        return subprocess.run(['php', '-r', 'echo password_hash($argv[1], PASSWORD_DEFAULT);', password],
                              capture_output=True, text=True, check=True).stdout

    def stored_password(self, page, name):
        if page['mysql']:
            rows = sql(self.socket, "SELECT password FROM membersdb.members WHERE username = '%s'" % name)
            return rows[0][0] if rows else ''
        with open(placed(os.path.join(self.site, page['database'])), newline='') as f:
            for line in f.read().split('\r\n'):
                fields = line.split('|')
                if fields[0] == name and len(fields) >= 5:
                    return fields[1]
        return ''

    # ---- A visitor -----------------------------------------------------------

    def visit(self, page, cookie=''):
        status, headers, body = request(self.port, page, cookie=cookie)
        cookies = set_cookies(headers)
        session = cookies.get('PHPSESSID', ('', ''))
        token = re.search(r'name="csrf_token" value="([0-9a-f]*)"', body)
        return status, body, session, token.group(1) if token else ''

    def login(self, page, username, password, token=True, extra=None, form_name='loginform'):
        """A visit, then the login post; (status, headers, body, visit's session id)."""
        _, _, session, visited = self.visit(page['file'])
        fields = [('form_name', form_name), ('username', username), ('password', password)]
        if token is True:
            fields.append(('csrf_token', visited))
        elif token:
            fields.append(('csrf_token', token))
        fields += extra or []
        status, headers, body = request(self.port, page['file'], fields, cookie='PHPSESSID=' + session[0])
        return status, headers, body, session[0]

    def who(self, session_id):
        status, _, body = request(self.port, 'whoami.php', cookie='PHPSESSID=' + session_id)
        try:
            return json.loads(body)
        except ValueError:
            return {'logged_in': None, 'body': body}

    def page_checks(self, page):
        tag = page['file']
        success = page['success']
        error = page['error'] or page['file']
        status, body, session, token = self.visit(page['file'])
        self.check(tag + ' shows the form with the visitor\'s token', status == 200 and len(token) == 64
                   and '<?php' not in body and 'name="form_name" value="loginform"' in body, body[:600])
        self.check(tag + ' session cookie is hidden from scripts and kept to the site', 'HttpOnly' in session[1]
                   and 'SameSite=Lax' in session[1] and 'path=/' in session[1], session[1])

        status, headers, body, before = self.login(page, 'bob', 'secret', extra=[('rememberme', 'on')])
        cookies = set_cookies(headers)
        after = cookies.get('PHPSESSID', ('', ''))[0]
        self.check(tag + ' right password goes to the destination page', status == 302
                   and header(headers, 'Location') == success, '%s %s %s' % (status, header(headers, 'Location'), body[:300]))
        self.check(tag + ' login gives a new session id', after != '' and after != before, '%r %r' % (before, after))
        who = self.who(after)
        keys = who.get('session') or {}
        timed = page['timeout'] > 0
        self.check(tag + ' session holds the posted name and the full name', who.get('logged_in') is True
                   and keys.get('username') == 'bob' and keys.get('fullname') == 'Bob O\'Neil', json.dumps(who))
        named = keys.get('member_store') or {}
        self.check(tag + ' session names the member\'s store without the account of its database',
                   named.get('type') == ('mysql' if page['mysql'] else 'file') and 'password' not in named
                   and 'username' not in named and 'the-db-secret' not in json.dumps(keys), json.dumps(keys))
        expiry_ok = ('expires_by' in keys and abs(keys['expires_by'] - time.time() - page['timeout']) < 30
                     and keys.get('expires_timeout') == page['timeout']) if timed else (
            'expires_by' not in keys and 'expires_timeout' not in keys)
        self.check(tag + ' session expiry keys follow the timeout', expiry_ok, json.dumps(keys))
        self.check(tag + ' the old session id is logged out', self.who(before).get('logged_in') is False)
        remembered = cookies.get('username')
        if page['rememberme']:
            self.check(tag + ' remember-me keeps the name (only) for 30 days, hidden from scripts', remembered is not None
                       and remembered[0] == 'bob' and 'HttpOnly' in remembered[1] and 'SameSite=Lax' in remembered[1]
                       and 'Max-Age=2592000' in remembered[1], repr(remembered))
            status, body, _, _ = self.visit(page['file'], cookie='username=bob%22%3E%3Cb%3E')
            self.check(tag + ' the remembered name fills the form, escaped', 'value="bob&quot;&gt;&lt;b&gt;"' in body,
                       body[:600])
        else:
            self.check(tag + ' no remember-me cookie when it is not offered', remembered is None, repr(remembered))
        status, headers, body, before = self.login(page, 'bob', 'secret', extra=[('rememberme', 'on')])
        if page['rememberme']:
            pass
        status, headers, body, _ = self.login(page, 'bob', 'Secret')
        after = set_cookies(headers).get('PHPSESSID', ('', ''))[0]
        self.check(tag + ' wrong password goes to the error page', status == 302
                   and header(headers, 'Location') == error, '%s %s' % (status, header(headers, 'Location')))
        status, headers, body, session_id = self.login(page, 'carl', 'carlpass')
        self.check(tag + ' a member not active is refused like a stranger', status == 302
                   and header(headers, 'Location') == error and self.who(session_id).get('logged_in') is False)
        old = self.stored_password(page, 'ann')
        status, headers, body, session_id = self.login(page, 'ann', 'annpass')
        new = self.stored_password(page, 'ann')
        self.check(tag + ' an old digest logs in and is replaced by a hash', status == 302
                   and header(headers, 'Location') == success and re.fullmatch('[0-9a-f]{32}', old) is not None
                   and new.startswith('$2y$'), '%s %s %r %r' % (status, header(headers, 'Location'), old, new))
        status, headers, body, session_id = self.login(page, 'ann', 'annpass')
        self.check(tag + ' and logs in again with its hash', status == 302 and header(headers, 'Location') == success)

        for name, token in (('no token', None), ('a wrong token', 'f' * 64), ('an empty token', '')):
            status, headers, body, session_id = self.login(page, 'bob', 'secret', token=token if token is not None else False)
            self.check(tag + ' a post with %s logs nobody in and says the form expired' % name, status == 403
                       and 'This form has expired' in body and header(headers, 'Location') is None
                       and self.who(session_id).get('logged_in') is False,
                       '%s %s %s' % (status, header(headers, 'Location'), body[:200]))
        # Another visitor's token.
        _, _, _, foreign = self.visit(page['file'])
        status, headers, body, session_id = self.login(page, 'bob', 'secret', token=foreign)
        self.check(tag + ' another visitor\'s token logs nobody in', status == 403
                   and self.who(session_id).get('logged_in') is False)
        status, headers, body, session_id = self.login(page, 'bob', 'secret', form_name='logoutform')
        self.check(tag + ' a post of another form is not a login', status == 200 and header(headers, 'Location') is None
                   and self.who(session_id).get('logged_in') is False, '%s %s' % (status, body[:300]))
        _, _, session, visited = self.visit(page['file'])
        for raw in ('form_name=loginform&username[]=bob&password=secret&csrf_token=' + visited,
                    'form_name=loginform&username=bob&password[x]=secret&csrf_token=' + visited,
                    'form_name[]=loginform&username=bob&password=secret',
                    'form_name=loginform&csrf_token[]=x', 'form_name=loginform&csrf_token=' + visited):
            status, headers, body = request(self.port, page['file'], raw=raw, cookie='PHPSESSID=' + session[0])
            location = header(headers, 'Location')
            self.check(tag + ' arrays and missing fields: %s' % raw[:40], (status == 302 and location == error)
                       or (status == 200 and raw.startswith('form_name[]'))
                       or (status == 403 and 'csrf_token[]' in raw), '%s %s %s' % (status, location, body[:200]))
        for name, password in (("bob' -- ", 'x'), ("' OR '1'='1", "' OR '1'='1"), ('bob', "' OR '1'='1"),
                               ("bob'; DROP TABLE members; --", 'x'), ('1e3', 'x'), ('BOB', 'secret'),
                               ('bob\x00', 'secret'), ('bob\n', 'secret')):
            status, headers, body, session_id = self.login(page, name, password)
            self.check(tag + ' injection attempt %r logs nobody in' % name, status == 302
                       and header(headers, 'Location') == error and self.who(session_id).get('logged_in') is False,
                       '%s %s' % (status, header(headers, 'Location')))
        if page['mysql']:
            rows = sql(self.socket, 'SELECT COUNT(*) FROM membersdb.members')
            self.check(tag + ' the table is still there, whole', rows == [['3']], repr(rows))
        else:
            database = os.path.relpath(placed(os.path.join(self.site, page['database'])), self.site)
            status, headers, body = request(self.port, database)
            lock = request(self.port, database + '.lock')
            self.check(tag + ' the database fetched over the web answers "not found" and shows no record, and no lock '
                       'file beside it answers', status == 404 and body == '' and lock[0] in (403, 404)
                       and not os.path.exists(os.path.join(self.site, database + '.lock')),
                       '%r %s' % (body[:300], lock[0]))

    def session_checks(self, timed, untimed):
        """One session through a timed login, the sliding expiry, a lapse,
        a login without timeout and the logout."""
        def session_of(headers, previous):
            return set_cookies(headers).get('PHPSESSID', (previous, ''))[0]

        _, _, session, token = self.visit(timed['file'])
        sid = session[0]
        status, headers, _ = request(self.port, timed['file'], [('form_name', 'loginform'), ('username', 'bob'),
                                     ('password', 'secret'), ('csrf_token', token)], cookie='PHPSESSID=' + sid)
        sid = session_of(headers, sid)
        request(self.port, 'lapse.php?in=5', cookie='PHPSESSID=' + sid)
        keys = self.who(sid).get('session') or {}
        self.check('each visit moves a timed login\'s end on by its timeout', abs(keys.get('expires_by', 0) - time.time()
                   - timed['timeout']) < 30, json.dumps(keys))
        request(self.port, 'lapse.php?in=-1', cookie='PHPSESSID=' + sid)
        who = self.who(sid)
        keys = who.get('session') or {}
        self.check('a lapsed login ends: no name, no expiry keys', who.get('logged_in') is False and 'username' not in keys
                   and 'expires_by' not in keys and 'expires_timeout' not in keys, json.dumps(who))
        # A timed login, then one through a page without a timeout in the
        # same session: the old end must not throw the new login out.
        _, _, _, token = self.visit(timed['file'], cookie='PHPSESSID=' + sid)
        status, headers, _ = request(self.port, timed['file'], [('form_name', 'loginform'), ('username', 'bob'),
                                     ('password', 'secret'), ('csrf_token', token)], cookie='PHPSESSID=' + sid)
        sid = session_of(headers, sid)
        _, _, _, token = self.visit(untimed['file'], cookie='PHPSESSID=' + sid)
        status, headers, _ = request(self.port, untimed['file'], [('form_name', 'loginform'), ('username', 'ann'),
                                     ('password', 'annpass'), ('csrf_token', token)], cookie='PHPSESSID=' + sid)
        sid = session_of(headers, sid)
        who = self.who(sid)
        keys = who.get('session') or {}
        self.check('a login without timeout removes the expiry keys of an earlier one', who.get('logged_in') is True
                   and keys.get('username') == 'ann' and 'expires_by' not in keys and 'expires_timeout' not in keys,
                   json.dumps(who))
        for page, denied in (('guard-deny.php', None), ('guard-page.php', 'sorry.html')):
            status, headers, body = request(self.port, page, cookie='PHPSESSID=' + sid)
            self.check(page + ' shows a member the page', status == 200 and body == 'MEMBERS ONLY', '%s %s' % (status, body))
            status, headers, body = request(self.port, page)
            self.check(page + ' refuses a stranger' + (' with a page of its own' if denied is None else ' by the access page'),
                       (status == 403 and body.startswith('<!DOCTYPE html>\n<html lang="en">')
                        and '<title>Access denied</title>' in body and '<p>Access denied.</p>' in body
                        and (header(headers, 'Content-Type') or '').startswith('text/html')
                        and 'MEMBERS' not in body) if denied is None else
                       (status == 302 and header(headers, 'Location') == denied and 'MEMBERS' not in body),
                       '%s %s %s' % (status, header(headers, 'Location'), body[:200]))
        status, headers, body = request(self.port, 'logout.php', cookie='PHPSESSID=' + sid)
        after = session_of(headers, sid)
        who = self.who(after)
        keys = who.get('session') or {}
        self.check('the logout removes all four keys and gives a new session id', body == 'out' and after != sid
                   and who.get('logged_in') is False and not any(k in keys for k in ('username', 'fullname', 'expires_by',
                                                                                       'expires_timeout')),
                   json.dumps(who))

    def guessing_checks(self, page):
        """Wrong passwords until the account is locked, for a member and for
        a name that is none, the right password refused then and taken after
        the window; then the member deactivated and deleted while logged in."""
        tag = page['file']
        limit = page['failures']
        # Earlier pages' failures from this address are past the window.
        self.pass_window()
        answers = {}
        for name in ('bob', 'nobody'):
            wrong = [self.login(page, name, 'wrong%d' % i)[:2] for i in range(limit)]
            self.check(tag + ' %d wrong passwords for %s go to the error page' % (limit, name),
                       all(status == 302 and header(headers, 'Location') == page['error'] for status, headers in wrong),
                       repr([(s, header(h, 'Location')) for s, h in wrong]))
            status, headers, body, session_id = self.login(page, name, 'secret')
            answers[name] = (status, body)
            self.check(tag + ' then even the right password of %s is refused, saying why' % name, status == 429
                       and header(headers, 'Location') is None and 'Too many failed logins' in body
                       and self.who(session_id).get('logged_in') is False, '%s %s' % (status, body[:300]))
        self.check(tag + ' the refusal does not tell a member from a name that is none',
                   answers['bob'] == answers['nobody'], repr(answers))
        self.pass_window()
        status, headers, body, session_id = self.login(page, 'bob', 'secret')
        sid = set_cookies(headers).get('PHPSESSID', (session_id, ''))[0]
        self.check(tag + ' after the window the right password logs in', status == 302
                   and header(headers, 'Location') == page['success'], '%s %s' % (status, body[:300]))
        status, _, body = request(self.port, 'guard-deny.php', cookie='PHPSESSID=' + sid)
        shown = status == 200 and body == 'MEMBERS ONLY'
        for change in ('deactivated', 'deleted'):
            if page['mysql']:
                sql(self.socket, "UPDATE membersdb.members SET active = 0 WHERE username = 'bob'" if change == 'deactivated'
                    else "DELETE FROM membersdb.members WHERE username = 'bob'")
            else:
                path = placed(os.path.join(self.site, page['database']))
                with open(path, newline='') as f:
                    lines = f.read().split('\r\n')
                kept = []
                for line in lines:
                    fields = line.split('|')
                    if fields[0] == 'bob' and len(fields) >= 5:
                        if change == 'deleted':
                            continue
                        fields[4] = '0'
                        line = '|'.join(fields)
                    kept.append(line)
                with open(path, 'w', newline='') as f:
                    f.write('\r\n'.join(kept))
            status, _, body = request(self.port, 'guard-deny.php', cookie='PHPSESSID=' + sid)
            self.check(tag + ' a member %s while logged in is refused at the next request' % change, shown
                       and status == 403 and 'MEMBERS' not in body and self.who(sid).get('logged_in') is False,
                       '%s %s' % (status, body[:200]))
            # Logged in again for the next change.
            if change == 'deactivated':
                if page['mysql']:
                    sql(self.socket, "UPDATE membersdb.members SET active = 1 WHERE username = 'bob'")
                else:
                    self.seed_file(os.path.join(self.site, page['database']))
                status, headers, body, session_id = self.login(page, 'bob', 'secret')
                sid = set_cookies(headers).get('PHPSESSID', (session_id, ''))[0]
                status, _, body = request(self.port, 'guard-deny.php', cookie='PHPSESSID=' + sid)
                shown = status == 200 and body == 'MEMBERS ONLY'
        if page['mysql']:
            self.seed_table()

    # ---- Concurrent writers ----------------------------------------------------------

    def concurrency(self):
        path = os.path.join(self.site, MEMBER_FOLDER, 'concurrent.php')
        self.member_folder(os.path.dirname(path))
        with open(path, 'w', newline='') as f:
            f.write('<?php exit; ?>\r\nseed|h|e|Seed|1|NA\r\n')
        self.owners_file(path)
        jobs = [('append.php?name=member%d' % i) for i in range(50)]
        for j in range(20):
            jobs.insert(j * 3 + 1, 'rewrite.php?round=%d' % j)
        answers = []

        def send(page):
            # One that finds as many changes under way as may be is
            # answered busy, and sent again.
            for _ in range(200):
                answer = request(self.port, page)
                if answer[2] != 'busy':
                    return answer
                time.sleep(0.05)
            return answer
        with concurrent.futures.ThreadPoolExecutor(max_workers=16) as pool:
            for status, _, body in pool.map(send, jobs):
                answers.append((status, body))
        lines = member_lines(path)
        records = [line.split('|') for line in lines[1:-1]]
        names = sorted(r[0] for r in records)
        seed = [r for r in records if r[0] == 'seed']
        self.check('50 sign-ups and 20 rewrites at once leave every record whole', all(a == (200, 'ok') for a in answers)
                   and lines[0] == '<?php http_response_code(404); __halt_compiler();' and lines[-1] == '' and len(records) == 51
                   and all(len(r) == 6 for r in records)
                   and names == sorted(['seed'] + ['member%d' % i for i in range(50)])
                   and len(seed) == 1 and re.fullmatch(r'Round \d+', seed[0][3]) is not None,
                   '%r %d records %r' % (set(answers), len(records), lines[:3]))
        # The workers do serve at once.
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            pids = set(body for _, _, body in pool.map(lambda p: request(self.port, p), ['pid.php'] * 4))
        self.check('the server runs its requests in several workers', len(pids) > 1, repr(pids))

    def table_checks(self):
        """The module's table operations, driven by the module's test script."""
        sql(self.socket, 'USE membersdb; DROP TABLE IF EXISTS members2; CREATE TABLE members2 (username VARCHAR(50) '
            'NOT NULL PRIMARY KEY, password VARCHAR(255) NOT NULL, email VARCHAR(255) NOT NULL DEFAULT \'\', '
            'fullname VARCHAR(100) NOT NULL DEFAULT \'\', active TINYINT NOT NULL DEFAULT 0, code VARCHAR(32) NULL, '
            'extra1 VARCHAR(255) NULL, extra2 VARCHAR(255) NULL) CHARACTER SET utf8mb4;')
        store = {'type': 'mysql', 'server': '127.0.0.1:%d' % self.config['mysql_port'], 'username': 'members',
                 'password': "the-db-secret'\\$", 'database': 'membersdb', 'table': 'members2', 'extras': 2}
        folder = os.path.join(self.work, 'table')
        os.makedirs(folder)
        result = subprocess.run(['php', '-d', 'display_errors=1', '-d', 'error_reporting=-1',
                                 os.path.join(os.path.dirname(os.path.abspath(__file__)), 'membership_module_test.php'),
                                 self.config['module'], folder, json.dumps(store)], capture_output=True, text=True,
                                timeout=120)
        lines = result.stdout.splitlines()
        for line in lines:
            if line.startswith('OK\t'):
                report(True, 'table: ' + line[3:])
            elif line != 'DONE':
                report(False, 'table: ' + line)
        report(result.returncode == 0 and lines[-1:] == ['DONE'], 'table checks ran', result.stdout[-800:] + result.stderr)

    def tokened_posts(self):
        if not os.path.exists(self.tokened_file):
            return 0
        with open(self.tokened_file) as f:
            return len(f.read().split())

    def scanners(self, page, full, tools=('sqlmap', 'wapiti')):
        """sqlmap over the login form's fields and wapiti's injection, XSS,
        exec, file, CRLF and CSRF modules against the login page, each within
        its time; a scanner that is missing or overruns fails the check.
        full: sqlmap at level 3 and risk 2 (a run of its own). tools: the
        scanners to run, so that each may run in a test case of its own."""
        url = 'http://127.0.0.1:%d/%s' % (self.port, page['file'])
        shots = os.environ.get('MEMBERSHIP_SHOTS', self.work)
        env = dict(os.environ, HOME=self.work)
        seconds = int(os.environ.get('MEMBERSHIP_SQLMAP_SECONDS', '3000' if full else '150'))
        before = self.tokened_posts()
        if 'sqlmap' not in tools:
            pass
        elif not shutil.which('sqlmap'):
            report(False, 'sqlmap runs', 'sqlmap is not installed (scripts/setup.sh installs it)')
        else:
            # Each request takes a fresh token and session from the page, as
            # a visitor's browser would.
            args = ['sqlmap', '-u', url, '--data', 'form_name=loginform&username=bob&password=secret&csrf_token=x',
                    '-p', 'username,password', '--csrf-token=csrf_token', '--csrf-url=' + url,
                    '--level=3' if full else '--level=1', '--risk=2' if full else '--risk=1',
                    '--batch', '--flush-session', '--technique=BEUST', '--time-sec=1',
                    '--output-dir=' + os.path.join(self.work, 'sqlmap'), '--disable-coloring']
            try:
                result = subprocess.run(args, capture_output=True, text=True, timeout=seconds, env=env)
                output = result.stdout + result.stderr
                with open(os.path.join(shots, 'membership-sqlmap-full.log' if full else 'membership-sqlmap.log'), 'w') as log:
                    log.write(' '.join(args) + '\n' + output)
                tested = re.findall(r"parameter '(\w+)' does not seem to be injectable", output)
                self.check('sqlmap finds no injection in the login form\'s fields',
                           'identified the following injection point' not in output
                           and 'appears to be injectable' not in output
                           and 'all tested parameters do not appear to be injectable' in output
                           and sorted(set(tested)) == ['password', 'username'], output[-2500:])
                after = self.tokened_posts()
                self.check('sqlmap\'s posts reach the login', after - before >= 20, '%d posts with their token' % (after - before))
                before = after
            except subprocess.TimeoutExpired:
                report(False, 'sqlmap runs', 'sqlmap took longer than %d seconds' % seconds)
        if full or 'wapiti' not in tools:
            return
        if not shutil.which('wapiti'):
            report(False, 'wapiti runs', 'wapiti is not installed (scripts/setup.sh installs it)')
            return
        report_file = os.path.join(self.work, 'wapiti.json')
        # A visitor's session, so that the form wapiti reads carries its
        # token and the attacks reach the login.
        _, _, session, _ = self.visit(page['file'])
        cookie = 'PHPSESSID=' + session[0]
        cookie_file = os.path.join(self.work, 'wapiti-cookies.json')
        with open(cookie_file, 'w') as f:
            json.dump({'127.0.0.1': {'/': {'PHPSESSID': {'value': session[0], 'expires': None, 'secure': False,
                                                         'port': None, 'version': 0}}}}, f)
        args = ['wapiti', '-u', url, '--scope', 'page', '-m', 'sql,xss,exec,file,crlf,csrf', '--flush-session',
                '--store-session', os.path.join(self.work, 'wapiti-session'), '-c', cookie_file, '-H', 'Cookie: ' + cookie,
                '-f', 'json', '-o', report_file]
        try:
            result = subprocess.run(args, capture_output=True, text=True, timeout=150, env=env)
            output = result.stdout + result.stderr
            with open(os.path.join(shots, 'membership-wapiti.log'), 'w') as log:
                log.write(' '.join(args) + '\n' + output)
            found = {}
            if os.path.exists(report_file):
                with open(report_file) as f:
                    data = json.load(f)
                found = {name: items for name, items in data.get('vulnerabilities', {}).items() if items}
                found.update({name: items for name, items in data.get('anomalies', {}).items() if items})
            self.check('wapiti finds no injection, XSS, exec, file, CRLF or CSRF fault and no server error',
                       result.returncode == 0 and os.path.exists(report_file) and not found,
                       json.dumps(found)[:1500] + output[-800:])
            after = self.tokened_posts()
            self.check('wapiti\'s posts reach the login', after - before >= 20, '%d posts with their token' % (after - before))
        except subprocess.TimeoutExpired:
            report(False, 'wapiti runs', 'wapiti took longer than 150 seconds')

    def run(self):
        config = self.config
        def quoted(path):
            return "'" + path.replace('\\', '\\\\').replace("'", "\\'") + "'"
        module = quoted(config['module'])
        for name, text in HELPERS.items():
            with open(os.path.join(self.site, name), 'w') as f:
                f.write(text % {'module': module, 'stores': quoted(config['stores'])})
        with open(os.path.join(self.site, 'welcome.html'), 'w') as f:
            f.write('<!doctype html><title>Welcome</title><p>WELCOME</p>')
        with open(os.path.join(self.site, 'sorry.html'), 'w') as f:
            f.write('<!doctype html><title>Sorry</title><p>SORRY</p>')
        self.mysql, self.socket = start_mariadb(config['mysql_port'], self.work)
        # The pages' account; its password holds a quote, a backslash and a
        # dollar.
        sql(self.socket, "CREATE USER 'members'@'%' IDENTIFIED BY 'the-db-secret\\'\\\\$'; "
            "GRANT ALL ON membersdb.* TO 'members'@'%';")
        self.seed_table()
        for page in config['pages']:
            if not page['mysql']:
                self.seed_file(os.path.join(self.site, page['database']))
        self.start_php()
        ended = False
        try:
            if config.get('scanners'):
                scan = [p for p in config['pages'] if p['mysql']]
                # "sqlmap" or "wapiti" runs that one alone; true both.
                tools = {'sqlmap': ('sqlmap',), 'wapiti': ('wapiti',)}.get(config['scanners'], ('sqlmap', 'wapiti'))
                self.scanners(scan[0], config['scanners'] == 'full', tools)
                rows = sql(self.socket, 'SELECT COUNT(*) FROM membersdb.members')
                self.check('the table is whole after the scanners', rows == [['3']], repr(rows))
            for page in ([] if config.get('scanners') else [p for p in config['pages'] if not p.get('failures')]):
                result = subprocess.run(['php', '-l', os.path.join(self.site, page['file'])], capture_output=True, text=True)
                self.check(page['file'] + ' passes php -l', result.returncode == 0, result.stdout + result.stderr)
                self.page_checks(page)
                if page['mysql']:
                    self.seed_table()
            if not config.get('scanners'):
                for both in ('both.php', 'both-login-first.php'):
                    status, headers, body = request(self.port, both)
                    tokens = re.findall(r'name="csrf_token" value="([0-9a-f]*)"', body)
                    self.check(both + ': a login and a processor form on one page share one token', status == 200
                               and len(tokens) == 2 and tokens[0] == tokens[1] and len(tokens[0]) == 64,
                               '%s %r %s' % (status, tokens, body[:400]))
                flat = [p for p in config['pages'] if not p['mysql'] and not p.get('failures')]
                timed = [p for p in flat if p['timeout'] > 0]
                untimed = [p for p in flat if p['timeout'] == 0]
                for page in flat:
                    self.seed_file(os.path.join(self.site, page['database']))
                self.session_checks(timed[0], untimed[0])
                for page in [p for p in config['pages'] if p.get('failures')]:
                    self.guessing_checks(page)
                self.concurrency()
                self.table_checks()
            log = open(self.error_log).read() if os.path.exists(self.error_log) else ''
            self.check('the MySQL password never reaches the server log', 'the-db-secret' not in log, log[:800])
            self.server_log_check()
        finally:
            ended = self.stop_php()
            ended = process_groups.end(self.mysql, 30) and ended
        report(ended, 'the server and its workers are ended with their process group')


def run_in_work_folder(prefix, body):
    """Runs body(work) in a new work folder (removed after, unless
    KEEP_MEMBERSHIP_WORK is set); a failure of the harness itself is a
    failed check. Prints "DONE"; the exit status of all the checks."""
    work = tempfile.mkdtemp(prefix=prefix)
    try:
        body(work)
    except Exception:  # the harness itself failed
        import traceback
        report(False, 'harness', traceback.format_exc())
    finally:
        if os.environ.get('KEEP_MEMBERSHIP_WORK'):
            print('work folder kept: ' + work, flush=True)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print('DONE', flush=True)
    return 0 if all(RESULTS) else 1


def main():
    site, config_file = sys.argv[1], sys.argv[2]
    with open(config_file) as f:
        config = json.load(f)
    return run_in_work_folder('membership-', lambda work: Run(site, config, work).run())


if __name__ == '__main__':
    sys.exit(main())
