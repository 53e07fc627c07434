'use strict';
// Conformance of the development server's realtime channel with the reference libraries: the
// JavaScript client connects to the server's WebSocket endpoint, has a private channel authorized
// by the server's own signed "pusher/authenticate" route (as the game client does), and receives an
// event that the Node server library triggers through the events API. A channel of another user is
// refused. The server library's channel queries (the channel list, one channel, a presence channel's
// users) are answered. The server is then stopped with SIGTERM and must exit cleanly.
//
// Usage: node conformance.js PATH-TO-ruvo-devserver
// The libraries come from testing/peers (pinned by its package-lock.json; scripts/setup installs them).

const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const https = require('https');
const os = require('os');
const path = require('path');

const peers = path.resolve(__dirname, '../../testing/peers/node_modules');
const deadlineMs = 60000;

function fail(message) {
  console.error('conformance: FAILED: ' + message);
  process.exit(1);
}

// ---- the smallest Protocol Buffers writer and reader the two records need

function varint(value) {
  const bytes = [];
  while (value > 0x7f) {
    bytes.push((value & 0x7f) | 0x80);
    value = Math.floor(value / 128);
  }
  bytes.push(value);
  return Buffer.from(bytes);
}

function stringField(number, text) {
  const data = Buffer.from(text, 'utf8');
  return Buffer.concat([varint(number * 8 + 2), varint(data.length), data]);
}

// Field number to the last value seen: a Buffer for length-delimited fields, a number for varints.
function readFields(buffer) {
  const fields = new Map();
  let at = 0;
  const readVarint = () => {
    let value = 0;
    let scale = 1;
    for (;;) {
      if (at >= buffer.length) throw new Error('truncated varint');
      const byte = buffer[at++];
      value += (byte & 0x7f) * scale;
      scale *= 128;
      if (byte < 0x80) return value;
    }
  };
  while (at < buffer.length) {
    const tag = readVarint();
    const number = Math.floor(tag / 8);
    const type = tag % 8;
    if (type === 0) {
      fields.set(number, readVarint());
    } else if (type === 2) {
      const length = readVarint();
      fields.set(number, buffer.subarray(at, at + length));
      at += length;
    } else if (type === 5) {
      at += 4;
    } else if (type === 1) {
      at += 8;
    } else {
      throw new Error('unexpected wire type ' + type);
    }
  }
  return fields;
}

// ---- signed calls, as the game client makes them

function signature(key, method, route, query, body) {
  const hex = Array.from(body, (b) => b.toString(16).toUpperCase().padStart(2, '0')).join('-');
  const message = method + '\n/' + route + '\n' + query + '\n' + hex;
  return crypto.createHmac('sha256', key.toUpperCase()).update(message).digest('base64');
}

function call(settings, route, body, sessionToken) {
  const query = 'c_nonce=' + crypto.randomUUID() + '&';
  const key = settings.secret + (sessionToken || settings.defaultToken);
  const headers = {
    'Content-Type': 'application/x-protobuf',
    'Content-Length': body.length,
    'X-Orvanta-Signature': signature(key, 'POST', route, query, body),
  };
  if (sessionToken) headers['X-Orvanta-SessionToken'] = sessionToken;
  return new Promise((resolve, reject) => {
    const request = https.request(
      { host: '127.0.0.1', port: settings.port, path: '/' + route + '?' + query, method: 'POST', headers, ca: settings.ca },
      (reply) => {
        const chunks = [];
        reply.on('data', (chunk) => chunks.push(chunk));
        reply.on('end', () => {
          const bytes = Buffer.concat(chunks);
          if (reply.headers['x-orvanta-signature'] !== signature(key, 'POST', route, query, bytes)) {
            reject(new Error(route + ': reply signature does not match'));
            return;
          }
          const envelope = readFields(bytes);
          if (envelope.has(1)) {
            const error = readFields(envelope.get(1));
            reject(Object.assign(new Error(route + ': error ' + error.get(1)), { code: error.get(1) }));
            return;
          }
          resolve(readFields(envelope.get(101) || Buffer.alloc(0)));
        });
      });
    request.on('error', reject);
    request.end(body);
  });
}

async function createUser(settings, name) {
  const body = Buffer.concat([stringField(2, 'conformance-password'), stringField(101, name)]);
  const user = await call(settings, 'users', body);
  return { id: user.get(1), token: user.get(106).toString('utf8') };
}

// ---- the peer half (run with the server's CA trusted through NODE_EXTRA_CA_CERTS)

async function peer(settings) {
  const Pusher = require(path.join(peers, 'pusher'));
  const PusherClient = require(path.join(peers, 'pusher-js'));

  const alice = await createUser(settings, 'alice' + crypto.randomBytes(3).toString('hex'));
  const bob = await createUser(settings, 'bob' + crypto.randomBytes(3).toString('hex'));

  const client = new PusherClient(settings.key, {
    cluster: 'mt1',
    wsHost: '127.0.0.1',
    wsPort: settings.port,
    wssPort: settings.port,
    forceTLS: true,
    enabledTransports: ['ws'],
    disableStats: true,
    channelAuthorization: {
      customHandler: ({ socketId, channelName }, callback) => {
        if (channelName.startsWith('presence-')) {
          // The game server authorizes only the caller's private channel; a presence channel is signed here
          // by the server library, as a service of the app would.
          callback(null, server.authorizeChannel(socketId, channelName, { user_id: 'member-' + alice.id }));
          return;
        }
        const body = Buffer.concat([stringField(1, channelName), stringField(2, socketId)]);
        call(settings, 'pusher/authenticate', body, alice.token)
          .then((reply) => callback(null, { auth: reply.get(1).toString('utf8') }))
          .catch((error) => callback(error, null));
      },
    },
  });

  const server = new Pusher({
    appId: settings.appId,
    key: settings.key,
    secret: settings.secret_realtime,
    host: '127.0.0.1',
    port: String(settings.port),
    useTLS: true,
  });

  const own = 'private-' + alice.id;
  const others = 'private-' + bob.id;
  const payload = { turn: 1, text: 'conformance ' + crypto.randomBytes(4).toString('hex') };

  await new Promise((resolve, reject) => {
    let refused = false;
    let received = false;
    const done = () => {
      if (refused && received) resolve();
    };
    client.connection.bind('error', (error) => reject(new Error('connection error ' + JSON.stringify(error))));

    const channel = client.subscribe(own);
    channel.bind('pusher:subscription_error', (status) => reject(new Error('own channel refused: ' + JSON.stringify(status))));
    channel.bind('pusher:subscription_succeeded', () => {
      server.trigger(own, 'turn-played', payload).catch((error) => reject(new Error('trigger failed: ' + error)));
    });
    channel.bind('turn-played', (data) => {
      if (JSON.stringify(data) !== JSON.stringify(payload)) {
        reject(new Error('received ' + JSON.stringify(data)));
        return;
      }
      received = true;
      done();
    });

    const foreign = client.subscribe(others);
    foreign.bind('pusher:subscription_succeeded', () => reject(new Error('another user\'s channel was authorized')));
    foreign.bind('pusher:subscription_error', () => {
      refused = true;
      done();
    });
  });
  console.log('conformance: private channel authorized, event received, foreign channel refused');

  // The channel queries of the server library: the channel list (by prefix, with user counts), one
  // channel's state and a presence channel's users.
  const room = 'presence-room-' + crypto.randomBytes(3).toString('hex');
  await new Promise((resolve, reject) => {
    const presence = client.subscribe(room);
    presence.bind('pusher:subscription_error', (status) => reject(new Error('presence refused: ' + JSON.stringify(status))));
    presence.bind('pusher:subscription_succeeded', resolve);
  });
  const query = async (path, params) => {
    const reply = await server.get({ path, params });
    return reply.json();
  };
  const expect = (what, actual, expected) => {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
      throw new Error(what + ': got ' + JSON.stringify(actual) + ', expected ' + JSON.stringify(expected));
  };
  const all = await query('/channels', {});
  expect('the channel list', Object.keys(all.channels).sort(), [own, room].sort());
  expect('presence channels with user counts', await query('/channels', { filter_by_prefix: 'presence-', info: 'user_count' }),
    { channels: { [room]: { user_count: 1 } } });
  expect('one channel', await query('/channels/' + own, { info: 'subscription_count' }),
    { occupied: true, subscription_count: 1 });
  expect('a presence channel', await query('/channels/' + room, { info: 'user_count' }), { occupied: true, user_count: 1 });
  expect('an empty channel', await query('/channels/private-0', {}), { occupied: false });
  expect('the presence users', await query('/channels/' + room + '/users', {}), { users: [{ id: 'member-' + alice.id }] });
  client.disconnect();
  console.log('conformance: channel list, channel state and presence users answered');
}

// ---- the driver: a fresh data folder, the server on a free port, the peer, a clean stop

async function drive(program) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvo-conformance-'));
  const settings = {
    secret: crypto.randomBytes(20).toString('hex'),
    defaultToken: crypto.randomBytes(20).toString('hex'),
  };
  const env = Object.assign({}, process.env, {
    RUVO_SIGNING_SECRET: settings.secret,
    RUVO_DEFAULT_SESSION_TOKEN: settings.defaultToken,
    RUVO_SCRAMBLE_MASK: '0x5A',
  });
  const server = childProcess.spawn(program, ['--data', data, '--port', '0', '--log-level', 'warn'], {
    env,
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const port = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const match = /^port (\d+)$/m.exec(text);
      if (match) resolve(Number(match[1]));
    });
    server.on('exit', (code) => reject(new Error('server exited early with ' + code)));
  });
  const exited = new Promise((resolve) => server.on('exit', (code, signal) => resolve({ code, signal })));

  const realtime = JSON.parse(fs.readFileSync(path.join(data, 'realtime.json'), 'utf8'));
  const peerSettings = {
    port,
    appId: realtime.app_id,
    key: realtime.key,
    secret_realtime: realtime.secret,
    secret: settings.secret,
    defaultToken: settings.defaultToken,
  };
  const result = childProcess.spawnSync(process.execPath, [__filename, '--peer', JSON.stringify(peerSettings)], {
    env: Object.assign({}, process.env, { NODE_EXTRA_CA_CERTS: path.join(data, 'ca.pem') }),
    stdio: 'inherit',
    timeout: deadlineMs,
  });
  server.kill('SIGTERM');
  const stop = await exited;
  fs.rmSync(data, { recursive: true, force: true });
  if (result.status !== 0) fail('the peer run did not pass (status ' + result.status + ')');
  if (stop.code !== 0) fail('the server did not stop cleanly on SIGTERM (' + JSON.stringify(stop) + ')');
  console.log('conformance: passed');
}

if (process.argv[2] === '--peer') {
  const settings = JSON.parse(process.argv[3]);
  settings.ca = fs.readFileSync(process.env.NODE_EXTRA_CA_CERTS);
  const timer = setTimeout(() => fail('timed out'), deadlineMs - 5000);
  peer(settings)
    .then(() => {
      clearTimeout(timer);
      process.exit(0);
    })
    .catch((error) => fail(error.stack || String(error)));
} else {
  if (!process.argv[2]) fail('usage: node conformance.js PATH-TO-ruvo-devserver');
  if (!fs.existsSync(peers)) fail('the reference libraries are not installed in ' + peers + ' (run scripts/setup)');
  drive(process.argv[2]).catch((error) => fail(error.stack || String(error)));
}
