"""The web servers a published site meets on real hosting, started for a
test from configuration files written into the test's own folder, on
127.0.0.1 only, each in process groups of its own (see process_groups):

  php             `php -S` as the user running the test (PHP owns every file)
  apache-all      Apache 2.4 with mod_php, AllowOverride All
  apache-none     the same, AllowOverride None
  apache-limited  the same, AllowOverride FileInfo AuthConfig Limit Indexes
  nginx           nginx with PHP-FPM

Apache, nginx and PHP-FPM's pool run as www-data (the test runs as root),
with folder listings on as many hosts have them, so that nothing of a site
relies on a server's defaults to keep a file to itself. PHP settings come as
a dict of ini names and values, set as the administrator's values.

A server set up behind a proxy, as the README describes it, stands on a
network of its own (a network namespace, as if on a machine of its own),
reachable only through a Unix socket that the proxy's account alone may
open; it takes the visitor's address from X-Forwarded-For trusting only the
proxy's connections, and tells PHP that it stands behind a proxy
(BRISEL_BEHIND_PROXY).
"""
import os
import pwd
import socket
import subprocess
import time

import process_groups

KINDS = ('php', 'apache-all', 'apache-none', 'apache-limited', 'nginx')
OVERRIDES = {'apache-all': 'All', 'apache-none': 'None', 'apache-limited': 'FileInfo AuthConfig Limit Indexes'}
SERVER_USER = 'www-data'
MODULES = '/usr/lib/apache2/modules'
APACHE_MODULES = ('mpm_prefork', 'authz_core', 'authz_host', 'access_compat', 'mime', 'dir', 'autoindex', 'alias',
                  'env', 'headers', 'rewrite', 'setenvif')


def open_to_server(path):
    """The server's user may go through every folder above path (a test's
    temporary folders are the test user's own) and write into path."""
    os.chmod(path, 0o777)
    open_above(path)


def open_above(path):
    """The server's user may go through every folder above path."""
    parent = os.path.dirname(os.path.abspath(path))
    while parent != '/':
        mode = os.stat(parent).st_mode & 0o7777
        if mode & 0o005 != 0o005:
            os.chmod(parent, mode | 0o005)
        parent = os.path.dirname(parent)


def ini_value(value):
    text = str(value)
    return '"%s"' % text if any(c in text for c in ' ;=') else text


class Server:
    """A started server: its processes, its port (on the host's loopback,
    or, behind a proxy, the Unix socket through which alone it is reached),
    its logs."""

    def __init__(self, kind, port, processes, logs, socket_path=None):
        self.kind = kind
        self.port = port
        self.processes = processes
        self.logs = logs
        self.socket = socket_path

    def base_url(self):
        return 'http://127.0.0.1:%d/' % self.port

    def log_text(self):
        """What the server and PHP wrote to their logs so far."""
        text = ''
        for path in self.logs:
            if os.path.exists(path):
                with open(path, encoding='utf-8', errors='replace') as f:
                    text += f.read()
        return text

    def end(self):
        """Ends every process group; whether all of them ended."""
        ended = True
        for process in reversed(self.processes):
            ended = process_groups.end(process) and ended
        return ended


def _write(path, text):
    with open(path, 'w') as f:
        f.write(text)
    return path


def open_to_server_group(path, mode=0o775):
    """The owner's file or folder at path is the web server's to write, by
    its group, and no other account's, as the publish log tells the owner to
    open a folder the server writes (a folder of mode 777 would let every
    account move what PHP keeps there)."""
    os.chown(path, -1, pwd.getpwnam(SERVER_USER).pw_gid)
    os.chmod(path, mode)


def server_file(path):
    """A file the server's user may write (a log, a record of notices)."""
    open(path, 'a').close()
    os.chmod(path, 0o666)
    return path


# Behind a proxy: the address the proxy's connections come from on the
# server's own network, and the port the server listens on there.
BRIDGE_ADDRESS = '127.0.0.9'
BEHIND_PROXY_PORT = 8080


class _Network:
    """A network of the server's own (a network namespace holding only its
    loopback), kept by a process that sleeps in it; prefix() runs a program
    there."""

    def __init__(self, work):
        self.holder = process_groups.start(['unshare', '--net', '--', 'sh', '-c',
                                            'ip link set lo up && touch %s/network-up && exec sleep 86400' % work])
        end = time.time() + 30
        while not os.path.exists(os.path.join(work, 'network-up')) and time.time() < end \
                and self.holder.poll() is None:
            time.sleep(0.02)
        if not os.path.exists(os.path.join(work, 'network-up')):
            process_groups.end(self.holder)
            raise RuntimeError('the server\'s own network could not be made (unshare --net)')

    def prefix(self):
        return ['nsenter', '--net=/proc/%d/ns/net' % self.holder.pid, '--']


def _answers_on(socket_path, seconds, processes):
    """Whether an HTTP request through the Unix socket gets an answer within
    seconds (and while every process runs)."""
    end = time.time() + seconds
    while time.time() < end:
        if any(p.poll() is not None for p in processes):
            return False
        try:
            with socket.socket(socket.AF_UNIX) as s:
                s.settimeout(2)
                s.connect(socket_path)
                s.sendall(b'GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n')
                if s.recv(16).startswith(b'HTTP/'):
                    return True
        except OSError:
            pass
        time.sleep(0.05)
    return False


def start(kind, site, work, ini, port=None, env=None, cli_args=(), workers=None, php_user=None, proxies=(),
          proxy_user=None, reach=(), behind_proxy=False, listen_socket=None, server_name='127.0.0.1',
          address='127.0.0.1', rules=''):
    """Starts the server of kind on site (its document root) with its files
    in work; ini: PHP settings. cli_args: more arguments for `php -S`.
    workers: how many requests PHP runs at once (Apache's children, PHP-FPM's
    pool), when not the server's own number. php_user: the account PHP-FPM's
    pool runs as (nginx only; hosts that run each site's PHP as its owner),
    www-data when None. proxies: the addresses of the proxies in front of
    the server, whose X-Forwarded-For the server takes the visitor's address
    from (Apache's mod_remoteip, nginx's real_ip). proxy_user: the server is
    set up behind a proxy that runs as that account, as the README tells:
    on a network of its own, reached only through the Unix socket
    Server.socket that only proxy_user may open, trusting the proxy's
    connections alone; reach: the ports of the host's loopback (an SMTP
    server) that PHP must reach from there. behind_proxy: without
    proxy_user, the server still tells PHP that it stands behind a proxy
    (for a test whose proxy ends TLS in front of a server on the loopback,
    and that sends no forwarded header of a visitor's to it). listen_socket
    (nginx only): the server listens on that Unix socket alone (nginx's
    `listen unix:`), behind a proxy: it restores the visitor's address from
    the proxy's X-Forwarded-For (`set_real_ip_from unix:`) and tells PHP that
    it stands behind a proxy; who may open the socket is the folder's say
    (nginx makes the socket open to every account). server_name: nginx's
    `server_name` (`_` answers every name). address: behind a proxy, the
    server's address on its own network (of its loopback, so that the
    server answers on another address than the one visitors reach the
    proxy at, as a server on a machine of its own does). rules: lines of
    the server's own configuration that the site's owner adds (Apache's,
    after the site's <Directory>; nginx's, in the site's server block), as
    the publish notes give them; not for php -S."""
    if kind not in KINDS:
        raise ValueError('unknown web server ' + kind)
    # A port picked free may be another's by the time the server binds it
    # (another entry's server picked it too): then another is picked.
    for attempt in range(5):
        try:
            return _start(kind, site, work, ini, port or process_groups.free_port(), env, cli_args, workers, php_user,
                          proxies, proxy_user, reach, behind_proxy, listen_socket, server_name, address, rules)
        except process_groups.PortTaken:
            if port or attempt == 4:
                raise


def _start(kind, site, work, ini, port, env, cli_args, workers, php_user, proxies, proxy_user, reach, behind_proxy,
           listen_socket, server_name, address, rules):
    os.makedirs(work, exist_ok=True)
    if kind == 'php':
        if rules:
            raise ValueError('php -S takes no server rules')
        return _start_php(site, work, ini, port, env, cli_args)
    open_to_server(work)
    php_log = server_file(os.path.join(work, 'php-errors-%s.log' % kind))
    ini = dict(ini)
    ini.setdefault('error_log', php_log)
    ini.setdefault('log_errors', '1')
    if php_user and php_user != SERVER_USER and kind != 'nginx':
        raise ValueError(kind + ' runs PHP as its own user')
    if listen_socket is not None:
        if kind != 'nginx' or proxy_user is not None:
            raise ValueError('only nginx listens on a Unix socket of its own')
        return _start_nginx(site, work, ini, None, env, workers, php_user or SERVER_USER, ('unix:',),
                            behind_proxy=True, listen_socket=listen_socket, server_name=server_name)
    if proxy_user is None:
        if kind == 'nginx':
            return _start_nginx(site, work, ini, port, env, workers, php_user or SERVER_USER, proxies,
                                behind_proxy=behind_proxy, server_name=server_name, rules=rules)
        return _start_apache(kind, site, work, ini, port, env, workers, proxies, behind_proxy=behind_proxy,
                             rules=rules)
    if rules:
        raise ValueError('the server behind a proxy takes no server rules here')
    network = _Network(work)
    processes = [network.holder]
    # What the relays say (a connection tried before the server listens)
    # is no line of the tool's.
    relay_log = open(os.path.join(work, 'relays.log'), 'w')
    try:
        inside = network.prefix()
        # The host's ports PHP reaches, each through a socket of its own.
        for number in reach:
            relay = os.path.join(work, 'reach-%d.sock' % number)
            processes.append(process_groups.start(['socat', 'UNIX-LISTEN:%s,fork,mode=600' % relay,
                                                   'TCP:127.0.0.1:%d' % number], stdout=relay_log, stderr=relay_log))
            processes.append(process_groups.start(inside + ['socat', 'TCP-LISTEN:%d,bind=127.0.0.1,fork,reuseaddr'
                                                            % number, 'UNIX-CONNECT:' + relay],
                                                  stdout=relay_log, stderr=relay_log))
        if kind == 'nginx':
            server = _start_nginx(site, work, ini, BEHIND_PROXY_PORT, env, workers, php_user or SERVER_USER,
                                  (BRIDGE_ADDRESS,), inside, server_name=server_name, address=address)
        else:
            server = _start_apache(kind, site, work, ini, BEHIND_PROXY_PORT, env, workers, (BRIDGE_ADDRESS,), inside,
                                   address=address)
        processes += server.processes
        # The proxy's way in: its account alone may open the socket.
        path = os.path.join(work, 'server.sock')
        info = pwd.getpwnam(proxy_user)
        processes.append(process_groups.start(inside + [
            'socat', 'UNIX-LISTEN:%s,fork,mode=600,user=%d,group=%d' % (path, info.pw_uid, info.pw_gid),
            'TCP:%s:%d,bind=%s' % (address, BEHIND_PROXY_PORT, BRIDGE_ADDRESS)], stdout=relay_log, stderr=relay_log))
        server.processes = processes
        server.socket = path
        server.port = None
        if not _answers_on(path, 30, processes):
            raise RuntimeError('the server behind the proxy does not answer on its socket: ' + server.log_text()[-2000:])
        for process in processes:
            process_groups.watch(process, '%s behind the proxy, or one of its relays (%s)' % (kind, ' '.join(
                str(a) for a in process.args[-3:])), server.logs)
        return server
    except Exception:
        for process in reversed(processes):
            process_groups.end(process)
        raise


def config_test(kind, site, work, rules):
    """What the server of kind (Apache's or nginx's) says of the
    configuration it would start with on site, with rules (see start),
    written into work as start writes it (`nginx -t`, `apache2 -t`): whether
    it reads it, and its words."""
    if kind == 'nginx' or kind in OVERRIDES:
        os.makedirs(work, exist_ok=True)
        open_to_server(work)
        ini = {'error_log': server_file(os.path.join(work, 'php-errors-%s.log' % kind)), 'log_errors': '1'}
        if kind == 'nginx':
            return _start_nginx(site, work, ini, 1, None, None, SERVER_USER, (), rules=rules, test_only=True)
        return _start_apache(kind, site, work, ini, 1, None, None, (), rules=rules, test_only=True)
    raise ValueError('no configuration of its own to test for ' + kind)


def _config_test(command, work):
    tested = subprocess.run(command, capture_output=True, text=True, errors='replace', timeout=60, cwd=work)
    return tested.returncode == 0, (tested.stdout + tested.stderr).strip()


def _start_php(site, work, ini, port, env, cli_args):
    args = ['php']
    for name, value in ini.items():
        args += ['-d', '%s=%s' % (name, value)]
    args += list(cli_args) + ['-S', '127.0.0.1:%d' % port, '-t', site]
    log = open(os.path.join(work, 'php-server.log'), 'w')
    process = process_groups.start(args, stdout=log, stderr=log, cwd=site, env=env)
    if not process_groups.wait_port(port, 30, process, 'php -S', [os.path.join(work, 'php-server.log')]):
        process_groups.end(process)
        _taken(port, 'php -S')
        raise RuntimeError('php -S did not start')
    logs = [ini['error_log']] if 'error_log' in ini else []
    return Server('php', port, [process], logs + [os.path.join(work, 'php-server.log')])


def _start_apache(kind, site, work, ini, port, env, workers, proxies, inside=None, behind_proxy=False,
                  address='127.0.0.1', rules='', test_only=False):
    error_log = os.path.join(work, 'apache-error.log')
    lines = ['ServerRoot "%s"' % work, 'PidFile "%s/apache.pid"' % work, 'Mutex file:%s default' % work,
             'DefaultRuntimeDir "%s"' % work, 'Listen %s:%d' % (address, port), 'ServerName ' + address,
             'User %s' % SERVER_USER, 'Group %s' % SERVER_USER]
    for module in APACHE_MODULES:
        lines.append('LoadModule %s_module %s/mod_%s.so' % (module, MODULES, module))
    lines.append('LoadModule php_module %s/libphp8.2.so' % MODULES)
    if proxies:
        lines += ['LoadModule remoteip_module %s/mod_remoteip.so' % MODULES, 'RemoteIPHeader X-Forwarded-For',
                  'RemoteIPInternalProxy ' + ' '.join(proxies)]
    if inside or behind_proxy:
        # Reachable by the proxy alone: the pages may take its headers.
        lines.append('SetEnv BRISEL_BEHIND_PROXY on')
    if workers:
        lines += ['StartServers %d' % workers, 'MinSpareServers 1', 'MaxSpareServers %d' % workers,
                  'MaxRequestWorkers %d' % workers, 'ServerLimit %d' % workers]
    else:
        lines += ['StartServers 2', 'MinSpareServers 2', 'MaxSpareServers 6', 'MaxRequestWorkers 12']
    lines += ['TypesConfig /etc/mime.types', 'ErrorLog "%s"' % error_log, 'LogLevel warn',
              'DocumentRoot "%s"' % site, 'DirectoryIndex index.html index.php',
              '<Directory />', '  AllowOverride None', '  Require all denied', '</Directory>',
              '<Directory "%s">' % site, '  Options Indexes FollowSymLinks', '  AllowOverride %s' % OVERRIDES[kind],
              '  Require all granted', '</Directory>',
              '<FilesMatch "\\.ph(ar|p|tml)$">', '  SetHandler application/x-httpd-php', '</FilesMatch>',
              '<FilesMatch "^\\.ht">', '  Require all denied', '</FilesMatch>',
              'LimitRequestBody 33554432']
    if rules:
        lines.append(rules)
    for name, value in ini.items():
        lines.append('php_admin_value %s %s' % (name, ini_value(value)))
    conf = _write(os.path.join(work, 'httpd.conf'), '\n'.join(lines) + '\n')
    if test_only:
        return _config_test(['apache2', '-t', '-f', conf], work)
    log = open(os.path.join(work, 'apache-console.log'), 'w')
    process = process_groups.start((inside or []) + ['apache2', '-f', conf, '-DFOREGROUND'], stdout=log, stderr=log,
                                   cwd=work, env=env)
    server = Server(kind, port, [process], [error_log, ini['error_log'], os.path.join(work, 'apache-console.log')])
    if inside:
        return server
    if not process_groups.wait_port(port, 30, process, 'Apache (%s)' % kind, server.logs):
        text = server.log_text()
        server.end()
        _taken(port, 'apache2')
        raise RuntimeError('apache2 did not start: ' + text[-2000:])
    return server


def _start_nginx(site, work, ini, port, env, workers, php_user, proxies, inside=None, behind_proxy=False,
                 listen_socket=None, server_name='127.0.0.1', address='127.0.0.1', rules='', test_only=False):
    socket_path = os.path.join(work, 'fpm.sock')
    fpm_log = os.path.join(work, 'fpm-error.log')
    pool = ['[global]', 'pid = %s/fpm.pid' % work, 'error_log = %s' % fpm_log, 'daemonize = no', '',
            '[site]', 'user = %s' % php_user, 'group = %s' % php_user, 'listen = %s' % socket_path,
            'listen.owner = %s' % SERVER_USER, 'listen.group = %s' % SERVER_USER, 'listen.mode = 0660',
            'pm = static', 'pm.max_children = %d' % (workers or 6), 'catch_workers_output = yes', 'decorate_workers_output = no',
            'clear_env = no']
    for name, value in ini.items():
        pool.append('php_admin_value[%s] = %s' % (name, ini_value(value)))
    fpm_conf = _write(os.path.join(work, 'php-fpm.conf'), '\n'.join(pool) + '\n')
    error_log = os.path.join(work, 'nginx-error.log')
    for folder in ('body', 'fastcgi', 'proxy', 'uwsgi', 'scgi'):
        os.makedirs(os.path.join(work, 'nginx-' + folder), exist_ok=True)
    listen = 'unix:' + listen_socket if listen_socket else '%s:%d' % (address, port)
    conf = '''daemon off;
master_process on;
worker_processes 2;
user %(user)s %(user)s;
pid %(work)s/nginx.pid;
error_log %(log)s warn;
events { worker_connections 128; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path %(work)s/nginx-body;
    fastcgi_temp_path %(work)s/nginx-fastcgi;
    proxy_temp_path %(work)s/nginx-proxy;
    uwsgi_temp_path %(work)s/nginx-uwsgi;
    scgi_temp_path %(work)s/nginx-scgi;
    client_max_body_size 32m;
%(real_ip)s    server {
        listen %(listen)s;
        server_name %(name)s;
        root %(site)s;
        index index.html index.php;
        autoindex on;
%(rules)s        location ~ [^/]\\.php$ {
            try_files $uri =404;
            include /etc/nginx/fastcgi_params;
            fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;
%(behind)s            fastcgi_pass unix:%(socket)s;
        }
    }
}
''' % {'user': SERVER_USER, 'work': work, 'log': error_log, 'listen': listen, 'name': server_name, 'site': site,
       'socket': socket_path, 'rules': ''.join('        %s\n' % line for line in rules.splitlines()),
       'behind': '            fastcgi_param BRISEL_BEHIND_PROXY on;\n' if inside or behind_proxy else '',
       'real_ip': ''.join('    set_real_ip_from %s;\n' % p for p in proxies)
       + ('    real_ip_header X-Forwarded-For;\n    real_ip_recursive on;\n' if proxies else '')}
    nginx_conf = _write(os.path.join(work, 'nginx.conf'), conf)
    if test_only:
        return _config_test(['nginx', '-t', '-c', nginx_conf, '-p', work + '/', '-e', error_log], work)
    fpm_console = open(os.path.join(work, 'fpm-console.log'), 'w')
    fpm = process_groups.start(['php-fpm8.2', '-y', fpm_conf, '-F'], stdout=fpm_console, stderr=fpm_console,
                               cwd=work, env=env)
    console = open(os.path.join(work, 'nginx-console.log'), 'w')
    nginx = process_groups.start((inside or []) + ['nginx', '-c', nginx_conf, '-p', work + '/', '-e', error_log],
                                 stdout=console, stderr=console, cwd=work, env=env)
    server = Server('nginx', port, [fpm, nginx],
                    [error_log, fpm_log, ini['error_log'], os.path.join(work, 'fpm-console.log'),
                     os.path.join(work, 'nginx-console.log')])
    end = time.time() + 30
    while not os.path.exists(socket_path) and time.time() < end and fpm.poll() is None:
        time.sleep(0.05)
    if listen_socket:
        server.socket = listen_socket
        server.port = None
    started = os.path.exists(socket_path) and (
        inside or (_answers_on(listen_socket, 30, server.processes) if listen_socket
                   else process_groups.wait_port(port, 30, nginx, 'nginx', server.logs)))
    if not started:
        text = server.log_text()
        server.end()
        if not inside and not listen_socket:
            _taken(port, 'nginx')
        raise RuntimeError('nginx or php-fpm did not start: ' + text[-2000:])
    if not inside:
        for process in server.processes:
            process_groups.watch(process, 'PHP-FPM of nginx' if process is fpm else 'nginx'
                                 + (' on port %d' % port if port else ' on ' + str(listen_socket)), server.logs)
    return server


def _taken(port, what):
    """Raises PortTaken where another process listens on port, which what
    could therefore not bind."""
    holder = process_groups.taken_by(port)
    if holder:
        raise process_groups.PortTaken('%s could not listen on port %d: it was taken by %s after it was picked free'
                                       % (what, port, holder))
