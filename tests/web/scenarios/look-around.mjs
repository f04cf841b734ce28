import assert from 'node:assert/strict';
import {openCamera, playing, valuesWhere} from '../helpers.mjs';

export const title = 'turned 30 degrees, the phone sees a piece of trash 30 degrees across the view';

/** The phone's orientation, as a browser reports it. */
function turn(page, alpha) {
  return page.evaluate((a) => window.dispatchEvent(
      new DeviceOrientationEvent('deviceorientation', {alpha: a, beta: 90, gamma: 0})), alpha);
}

/** A world point turned into the camera's axes by the inverse of its rotation [x, y, z, w]. */
function intoCamera([x, y, z, w], p) {
  // v' = q* v q, with q* the conjugate: the rotation's inverse applied to p.
  const [qx, qy, qz] = [-x, -y, -z];
  const t = [2 * (qy * p[2] - qz * p[1]), 2 * (qz * p[0] - qx * p[2]), 2 * (qx * p[1] - qy * p[0])];
  return [p[0] + w * t[0] + (qy * t[2] - qz * t[1]),
          p[1] + w * t[1] + (qz * t[0] - qx * t[2]),
          p[2] + w * t[2] + (qx * t[1] - qy * t[0])];
}

/** Where the piece lies across the view, in degrees to the right of its middle. */
function bearing(values, eye) {
  const piece = values['TrashBehavior[0].position'];
  const seen = intoCamera(values['ArViewFraming.rotation'], piece.map((v, i) => v - eye[i]));
  return Math.atan2(seen[0], -seen[2]) * 180 / Math.PI;
}

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  await turn(page, 10);  // held upright
  let from = log.mark();
  await openCamera(page, log);
  const spawned = await valuesWhere(log, (v) => Array.isArray(v['TrashBehavior[0].position']),
                                    'a piece of trash', from);
  const eye = [-5, 1.41, 10];  // where the camera stands for the view (ArViewFraming.arPosition)
  const before = bearing(spawned, eye);
  from = log.mark();
  await turn(page, 40);  // 30 degrees to the left
  const turned = await valuesWhere(log, (v) => Math.abs(bearing(v, eye) - before) > 1,
                                   'the view turned', from);
  assert.equal(JSON.stringify(turned['TrashBehavior[0].position']),
               JSON.stringify(spawned['TrashBehavior[0].position']), 'the same piece, not moved');
  const moved = bearing(turned, eye) - before;
  assert.ok(Math.abs(moved - 30) < 0.5, `the piece moved ${moved} degrees across the view`);
}
